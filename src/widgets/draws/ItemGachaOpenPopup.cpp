/*
 * Shows the items of a box in two states, closed and open. SetItemGachaOpenPopup stores the items
 * and actions and decides which buttons for drawing again are offered. OnClickOpenBox switches to
 * the grid and starts Reveal, a routine that spawns the cells in turn and, unless the player skips
 * the show, has PopUp animate them. Reveal sets isPossibleRepurchase at its end, and until then
 * OnClickRepurchase does nothing; closing does not wait for it.
 */
#include "widgets/draws/ItemGachaOpenPopup.h"

#include "base/Extention_Method.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "widgets/inventory/ItemSlot.h"

namespace varnok {
namespace {

constexpr int kTenTimes = 10;
/// After the last cell of a skipped reveal, before the buttons answer.
constexpr float kSkippedRevealPause = 0.3f;
constexpr std::string_view kAdPrice = "Reward_Ads";

/// The cell's scale `seconds` into its pop: up, down, then to rest.
float PopScale(const RevealTuning& tuning, float seconds) {
    // With kNormalReveal the scale goes from 1 to 1.3 at 0.1 s, down to 0.9 at 0.2 s, and to 1 at
    // 0.25 s, where it stays.
    const float change = tuning.changeScaleSeconds;
    if (seconds < change) {
        return tuning.startScale + (tuning.maxScale - tuning.startScale) * seconds / change;
    }
    if (seconds < 2 * change) {
        return tuning.maxScale + (tuning.minScale - tuning.maxScale) * (seconds - change) / change;
    }
    const float last = std::min((seconds - 2 * change) / tuning.changeLastScaleSeconds, 1.0f);
    return tuning.minScale + (tuning.lastScale - tuning.minScale) * last;
}

} // namespace

void ItemGachaOpenPopup::SetItemGachaOpenPopup(std::string_view gachaBoxType, const GachaBoxTable& gachaBoxTable,
                                               ItemList items, RepurchaseAction rePurchase,
                                               RepurchaseAction repurchaseRate5, bool isRate5Layout, Action okButton) {
    liGachaBoxItemList = std::move(items);
    actRePurchase = std::move(rePurchase);
    actRepurchase_rate5 = std::move(repurchaseRate5);
    actOkButton = std::move(okButton);
    isRate5 = isRate5Layout;
    boxCloseRoot.SetActive(true);
    boxOpenRoot.SetActive(false);
    gachaBoxImage.SetSprite("GachaBox/" + std::string(gachaBoxType));

    const std::string& priceType = gachaBoxTable.priceType;
    // An ad, an empty price type, a box count of 1 or a missing action each rule out drawing
    // again.
    const bool offersAgain =
        priceType != kAdPrice && !IsNoneOrEmpty(priceType) && gachaBoxTable.gachaBoxCount != 1 && actRePurchase;
    const bool offersTenTimes = offersAgain && priceType == "Gold";
    rePurchaseRoot.SetActive(offersAgain);
    rePurchaseRoot_rate5.SetActive(offersTenTimes);
    if (offersAgain) {
        const std::string sprite = CSpriteManager::GetDynamicSprites(priceType);
        repurchasePriceTypeImage.SetSprite(sprite);
        repurchasePriceTypeText.SetText(Define::GetThousandCutValue(int64_t{gachaBoxTable.priceValue}));
        repurchasePriceTypeImage_rate5.SetSprite(sprite);
        // The price is widened before it is multiplied, so ten times 300,000,000 does not overflow
        // 32 bits.
        repurchasePriceTypeText_rate5.SetText(
            Define::GetThousandCutValue(int64_t{gachaBoxTable.priceValue} * kTenTimes));
    }
}

void ItemGachaOpenPopup::OnClickOpenBox() {
    // A second call would start another Reveal and spawn the items twice.
    if (boxOpenRoot.IsActiveSelf()) {
        return;
    }
    boxCloseRoot.SetActive(false);
    boxOpenRoot.SetActive(true);
    isPossibleRepurchase = false;
    Start(Reveal());
    CPopupManager::Instance().UpdateGameBasicCoins();
}

Routine ItemGachaOpenPopup::Reveal() {
    const RevealTuning& tuning = isRate5 ? kRate5Reveal : kNormalReveal;
    // A cell is made at the size it comes to rest at, with the grid's pitch kept: a resting cell is then drawn
    // unstretched, which is what keeps a hundred of them cheap. Only a popping one is scaled.
    const float restSize = tuning.cellSize * tuning.lastScale;
    // What the cell loses, the spacing gains. For kRate5Reveal the cell rests at 138 × 0.35 =
    // 48.3, so shrunk is 89.7 and the spacing goes from -85 to 4.7; the pitch is 53 either way.
    const float shrunk = tuning.cellSize - restSize;
    itemGridRoot.SetNumber("columns", tuning.columns);
    itemGridRoot.SetNumber("columnSpacing", tuning.spacing.x + shrunk);
    itemGridRoot.SetNumber("rowSpacing", tuning.spacing.y + shrunk);
    itemGridRoot.SetNumber("topPadding", shrunk / 2);
    itemGridRoot.SetNumber("cellSize", restSize);
    itemGridRoot.SetNumber("cellCount", static_cast<double>(liGachaBoxItemList.size()));
    const bool isSkip = Prefs().GetInt(PreferenceKey::kGachaDirectionState) == 1;
    // Walks a copy of the list, so a change to the member while the routine waits cannot upset the
    // loop.
    for (const ItemPtr& item : ItemList(liGachaBoxItemList)) {
        PlaySound(eSound::Main_Gacha_Open);
        GachaItemSlot& cell = Spawn<GachaItemSlot>(itemGridRoot, "ItemSlot");
        cell.Root().SetNumber("size", restSize);
        // The cell already has its resting size, so scales are divided by lastScale: a rest is 1,
        // and the peak of kRate5Reveal is 0.4 / 0.35, about 1.14.
        const float startScale = tuning.startScale / tuning.lastScale;
        cell.Root().SetScale({startScale, startScale});
        cell.SetItemSlot(item);
        cell.SetEffect();
        if (isSkip) {
            // A skipped cell is never popped and keeps its start scale. That is right because
            // startScale equals lastScale in both tunings; a new tuning has to keep them equal
            // too.
            co_await NextFrame();
        } else {
            PopUp(cell.Root(), tuning);
            // Waits for the delay, not for the pop to end: 0.15 s against 0.25 s in kNormalReveal,
            // so neighbouring pops overlap.
            co_await Seconds(tuning.delaySeconds);
        }
    }
    if (isSkip) {
        co_await Seconds(kSkippedRevealPause);
    }
    isPossibleRepurchase = true;
}

void ItemGachaOpenPopup::PopUp(const Node& cell, const RevealTuning& tuning) {
    const float seconds = 2 * tuning.changeScaleSeconds + tuning.changeLastScaleSeconds;
    // The tween's value is the elapsed time that PopScale expects, so the ease has to be linear.
    // The node and the tuning are captured by value because the tween outlives this call.
    tween::Value(*this, 0, seconds, seconds, [cell, tuning](float at) {
        const float scale = PopScale(tuning, at) / tuning.lastScale;
        cell.SetScale({scale, scale});
    }).SetEase(Ease::Linear);
}

void ItemGachaOpenPopup::OnClickRepurchase(bool isRate5Button) {
    if (!isPossibleRepurchase) {
        return;
    }
    // The action and the button are copied first, because the popup's members may not be read once
    // CloseThis has run.
    const RepurchaseAction action = isRate5Button ? actRepurchase_rate5 : actRePurchase;
    const Button pressed = isRate5Button ? rePurchaseRoot_rate5 : rePurchaseRoot;
    CloseThis();
    if (action) {
        action(pressed);
    }
    // Comes after the action, so the coin bar can show what the action has already changed.
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void ItemGachaOpenPopup::OnClickClose() {
    PlaySound(eSound::Common_Close_Touch);
    CloseThis(actOkButton);
}

bool ItemGachaOpenPopup::OnBackButton() {
    if (boxCloseRoot.IsActiveSelf()) {
        OnClickOpenBox();
    } else {
        OnClickClose();
    }
    return true;
}

} // namespace varnok
