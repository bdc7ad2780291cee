/*
 * Fills one forge box with its prices and runs its draws and its cooldown. The purchase handlers
 * turn a price row into a draw order, and Purchase either refuses it or hands it to StartForgeDraw
 * together with this widget. The isReady flag links the two halves: CheckCooldown sets it from the
 * saved end time, and Purchase reads it to decide whether a draw is free. SetForgeItemGacha has to
 * run first, since the first row it stores also supplies the main type for the sprite, the
 * cooldown and the rates.
 */
#include "items/forge/ItemGachaBase.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/GachaTables.h"
#include "items/forge/ForgeDraw.h"
#include "items/forge/ItemGachaRateInfoPopup.h"
#include "net/NetworkCheck.h"
#include "platform/CCorvexManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

// The largest order repeats the ten-draw row this many times: a row of 10 boxes at a price of 300
// shows 100 boxes for 3000.
constexpr int kTenTimes = 10;
constexpr float kLackToastSeconds = 0.7f;

// Indexed by the box kind's value, so the order must follow eGachaBoxKind.
const int kBoxNames[] = {TextId::CommonBoxName, TextId::RareBoxName, TextId::EpicBoxName};

} // namespace

void ItemGachaBase::SetForgeItemGacha(eGachaBoxKind boxKind, const GachaBoxTable* price1, const GachaBoxTable* price2,
                                      Action actUpdate) {
    kind = boxKind;
    // Stored before the sprite is chosen below, because MainType reads the main type from this
    // row.
    gachaBoxTablePrice1 = price1;
    gachaBoxTablePrice2 = price2;
    actUpdateGachaRewardState = std::move(actUpdate);
    const GachaBoxKind& descriptor = GetGachaBoxKind(kind);
    boxNameText.SetText(CDataManager::GetStrExTableLocale(kBoxNames[static_cast<int>(kind)]));
    boxImage.SetSprite(std::string(descriptor.name) + std::string(MainType()));

    // A given box shows no price, yet its row stays stored, since Purchase needs it to make the
    // draw.
    ShowPrice(descriptor.isGiven ? nullptr : price1, 1, priceType1Image, priceType1CountText, priceValue1Text);
    price2Button.SetActive(price2 != nullptr);
    ShowPrice(price2, 1, priceType2Image, priceType2CountText, priceValue2Text);
    const bool offersTenTimes = price2 && kind == eGachaBoxKind::Common;
    price3Button.SetActive(offersTenTimes);
    ShowPrice(offersTenTimes ? price2 : nullptr, kTenTimes, priceType3Image, priceType3CountText, priceValue3Text);
    price1Button.SetText(descriptor.isGiven ? CDataManager::GetStrExTableLocale(TextId::TakeRareBox) : "");
    // CheckCooldown leaves this flag alone for a box without a cooldown, so a value from an
    // earlier setup is cleared here.
    isReady = false;
    CheckCooldown();
}

void ItemGachaBase::ShowPrice(const GachaBoxTable* row, int times, const Picture& image, const Label& count,
                              const Label& value) const {
    image.SetActive(row != nullptr);
    count.SetActive(row != nullptr);
    value.SetActive(row != nullptr);
    if (row) {
        image.SetSprite(CSpriteManager::GetDynamicSprites(row->priceType));
        count.SetText(Format(CDataManager::GetStrExTableLocale(TextId::DrawCount), row->gachaBoxCount * times));
        // Widened before multiplying: 300,000,000 times 10 is 3,000,000,000, which a 32-bit int
        // cannot hold.
        value.SetText(Define::GetThousandCutValue(int64_t{row->priceValue} * times));
    }
}

std::string_view ItemGachaBase::MainType() const {
    return gachaBoxTablePrice1 ? std::string_view(gachaBoxTablePrice1->gachaBoxItemMainType) : std::string_view();
}

void ItemGachaBase::OnClickPurchasePrice1(Button pressed) {
    Purchase({.kind = kind, .row = gachaBoxTablePrice1}, pressed);
}

void ItemGachaBase::OnClickPurchasePrice2(Button pressed) {
    if (gachaBoxTablePrice2) {
        Purchase({.kind = kind, .row = gachaBoxTablePrice2}, pressed);
    }
}

void ItemGachaBase::OnClickPurchasePrice2_rate5(Button pressed) {
    if (gachaBoxTablePrice2) {
        Purchase({.kind = kind, .row = gachaBoxTablePrice2, .times = kTenTimes}, pressed);
    }
}

void ItemGachaBase::Purchase(const DrawOrder& order, Button pressed) {
    if (!order.row) {
        return;
    }
    UserData& user = CDataManager::userData();
    // Readiness is the result of the last CheckCooldown, not a fresh look at the clock.
    const bool isFree = order.MayBeFree() && isReady;
    if (const std::optional<DrawRefusal> refusal = FindDrawRefusal(user, order, isFree)) {
        if (!refusal->lackedPriceType.empty()) {
            ShowToast(Define::GetPriceTypeLackDescription(refusal->lackedPriceType), kLackToastSeconds);
        } else if (refusal->notice) {
            ShowToast(refusal->notice->GetMessage());
        }
        return;
    }
    if (CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>()) {
        return;
    }
    if (order.Kind().isGiven && NetworkCheck::bDisconnect) {
        CGameUtils::ShowServerErrPopup(CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed),
                                       ServerErrorAction::DoNothing);
        return;
    }
    // Every refusal above returns before this point, so a refused tap leaves the button usable.
    pressed.SetInteractable(false);
    if (order.Kind().isGiven) {
        CCorvexManager::SendAnalyticsEvent(
            CCorvexManager::AnalyticsEvent(Format("Reward_{0}", order.row->gachaBoxServerTableName)));
    }
    StartForgeDraw(order, isFree, pressed, this);
}

void ItemGachaBase::OnClickRateInfo() {
    PlaySound(eSound::Common_Normal_Touch);
    if (const GachaBoxRateTable* rates =
            gachaBoxTablePrice1 ? CDataManager::dicGachaBoxRateTable.Find(gachaBoxTablePrice1->gachaBoxServerTableName)
                                : nullptr) {
        OpenPopup<ItemGachaRateInfoPopup>().SetItemGachRateInfo(*rates);
    }
}

void ItemGachaBase::OnDrawGranted() {
    CheckCooldown();
    if (actUpdateGachaRewardState) {
        actUpdateGachaRewardState();
    }
}

void ItemGachaBase::CheckCooldown() {
    // A box whose kind has no cooldown, or whose main type is missing or not a forge type, shows
    // neither the countdown nor the free notice.
    if (GetGachaBoxKind(kind).cooldownName.empty() || !IsGachaMainType(MainType())) {
        freeBoxTimeRoot.SetActive(false);
        freeBoxFreeMentTextRoot.SetActive(false);
        return;
    }
    UserData& user = CDataManager::userData();
    const DateTime now = CTimeManager::Now();
    const std::optional<int64_t> seconds = FindCooldownSeconds(user, kind, MainType(), now);
    isReady = !seconds;
    // The rare box's only button takes nothing while it cools, and says so by its look; it still takes the tap.
    if (GetGachaBoxKind(kind).isGiven) {
        price1Button.SetFlag("lit", isReady);
    }
    freeBoxTimeRoot.SetActive(!isReady);
    freeBoxFreeMentTextRoot.SetActive(isReady && kind == eGachaBoxKind::Epic);
    // Stopped before either outcome, so that an earlier countdown does not go on writing the same
    // label.
    countdown.Stop();
    if (isReady) {
        // An epic box with no saved end time has nothing to settle; the rare box is settled
        // whenever it is found ready.
        if (kind != eGachaBoxKind::Epic || !IsNoneOrEmpty(CooldownEndTime(user, kind, MainType()))) {
            SettleCooldown(user, kind, MainType(), now);
        }
        return;
    }
    // Written at once, since Countdown waits a second before its first update.
    freeBoxTimeText.SetText(Define::GetClockTimeString_WithHour(static_cast<double>(*seconds)));
    countdown = Start(Countdown());
}

Routine ItemGachaBase::Countdown() {
    while (true) {
        co_await RealSeconds(1);
        // The remaining time is read from the clock on each pass instead of being counted down, so
        // late wake-ups add no drift.
        const std::optional<int64_t> seconds =
            FindCooldownSeconds(CDataManager::userData(), kind, MainType(), CTimeManager::Now());
        if (!seconds) {
            CheckCooldown();
            co_return;
        }
        freeBoxTimeText.SetText(Define::GetClockTimeString_WithHour(static_cast<double>(*seconds)));
    }
}

} // namespace varnok
