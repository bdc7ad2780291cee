/*
 * Shows short messages that need no closing. ShowToast opens the popup outside the stacks, and
 * SetCommonTextPopup then picks the size and the tap lock from the type, sets the text and starts
 * the animation. The toast rises for popupTime, then band and text fade together, and the end of
 * the text's fade destroys it.
 */
#include "core/popups/CommonTextPopup.h"

#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

namespace varnok {
namespace {

/// Lengths are in rule units.
struct ToastSize {
    float bandHeight;
    float textScale;
    uint8_t bandAlpha;
};

// The alpha is out of 255, so the big band starts at 212 / 255, about 0.83, and the small one at
// about 0.47.
constexpr ToastSize kBig{200, 1, 212};
constexpr ToastSize kSmall{100, 0.7f, 120};
constexpr float kBandWidth = 3000;
constexpr Color kBandColor{209, 209, 209};
constexpr Vec2 kRise{0, 150};
constexpr float kFadedAlpha = 0.3f;
constexpr float kFadeSeconds = 0.1f;

} // namespace

void CommonTextPopup::SetCommonTextPopup(std::string_view info, float popupTime, eCommonTextPopupType type) {
    using enum eCommonTextPopupType;
    const ToastSize& size = type == ClickLockType_SizeBig || type == ClickUnlockType_SizeBig ? kBig : kSmall;
    // Size and tap lock are independent halves of the type, so each is tested on its own.
    backgroundClickLockPanel.SetActive(type == ClickLockType_SizeBig || type == ClickLockType_SizeSmall);
    commonImage.SetSize({FromRuleUnits(kBandWidth), FromRuleUnits(size.bandHeight)});
    commonImage.SetColor(kBandColor);
    commonImage.SetAlpha(size.bandAlpha / 255.0f);
    commonText.SetScale({size.textScale, size.textScale});
    commonText.SetRichText(info);

    // On real time: a toast that holds back taps must also leave while the game stands still.
    const Tween rise = tween::Move(*this, moveObjectRoot, FromRuleUnits(kRise), popupTime).SetRealTime();
    rise.Then(tween::Fade(*this, commonImage, kFadedAlpha, kFadeSeconds).SetRealTime());
    // Both fades follow the same rise and last equally long, so destroying the toast at the end of
    // this one does not cut the other short.
    rise.Then(tween::Fade(*this, commonText, kFadedAlpha, kFadeSeconds).SetRealTime()).OnComplete([this] {
        Destroy();
    });
}

void ShowToast(std::string_view info, float popupTime, eCommonTextPopupType type) {
    CPopupManager::Instance().OpenCommonPopup().SetCommonTextPopup(info, popupTime, type);
}

bool OpenAddress(std::string_view url) {
    const bool opened = Engine::Instance().GetDisplay().OpenUrl(url);
    if (!opened) {
        ShowToast(CDataManager::GetStrDefTableLocale(BuiltinId::PageNotOpened));
    }
    return opened;
}

} // namespace varnok
