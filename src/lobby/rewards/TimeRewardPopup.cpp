/*
 * Shows one time-filled store at a time, and lets the player collect it, collect all of them or
 * buy its upgrades. SetPopup is the hub: after a collection, a purchase or a step left or right it
 * takes a new quote, binds the three upgrade rows to the shown store and restarts the count of
 * seconds. The stored quote only feeds the display. Closing saves the upgrades and stops the count
 * before the base class closes the popup.
 */
#include "lobby/rewards/TimeRewardPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/rewards/RewardGains.h"
#include "platform/CCorvexManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// The notice that the store is full again, one for each kind that has one.
struct FullNotice {
    // Compared with the name GetTimeRewardType gives for a kind, so the spelling must match
    // exactly.
    std::string_view type;
    CCorvexManager::LocalPushId id;
    int titleText;
};
constexpr FullNotice kFullNotices[] = {
    {"Gold", CCorvexManager::LocalPushId::TimeReward_Gold, BuiltinId::GoldStoreFull},
    {"TrainingPoint", CCorvexManager::LocalPushId::TimeReward_TrainingPoint, BuiltinId::MedalStoreFull},
    {"DemonSoul", CCorvexManager::LocalPushId::TimeReward_DemonSoul, BuiltinId::SoulStoreFull},
};

// A kind with no entry in the table gets no notice. The time passed on is the limitTimeCharge of
// the kind's own LimitTime row, so it differs from store to store.
void SetLocalPush(const UserData& user, int kind) {
    const auto notice = std::ranges::find(kFullNotices, GetTimeRewardType(user, kind), &FullNotice::type);
    if (notice != std::end(kFullNotices)) {
        CCorvexManager::RegisterLocalPush(notice->id, notice->titleText, BuiltinId::CollectToFillAgain,
                                          GetTimeRewardRow(user, kind, TimeRewardTrack::LimitTime).limitTimeCharge);
    }
}

} // namespace

// The binding is stored before drawing, because UpdateView looks up its offer by kind and track.
void TimeRewardUpgradeInfo::SetInfo(TimeRewardTrack upgradeTrack, int rewardKind, Action refresh) {
    track = upgradeTrack;
    kind = rewardKind;
    actUpdateInfo = std::move(refresh);
    UpdateView();
}

void TimeRewardUpgradeInfo::UpdateView() {
    const UserData& user = CDataManager::userData();
    const TimeRewardOffer offer = OfferTimeRewardUpgrade(user, kind, track);
    titleText.SetRichText(Format("{0} <color=#FFFFFF>({1}/{2})</color>", CDataManager::GetStrTableLocale(offer.titleId),
                                 offer.level, offer.maxLevel));
    // Only the BaseAmout track holds an amount; the other two hold a length of time and are
    // written as one.
    const std::string value = track == TimeRewardTrack::BaseAmout ? Define::GetThousandCutValue(offer.baseValue)
                                                                  : Define::GetClockTimeKoreanTime(offer.baseValue);
    descText.SetText(Format(CDataManager::GetStrTableLocale(offer.descId), value));
    priceTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(offer.priceType));
    priceValueText.SetText(Define::GetThousandCutValue(offer.priceValue));
    // Just one of three states shows, and the maximum wins over the lock. With an unlockLevel of
    // 20, a player at 19 sees the lock text and a player at 20 sees the upgrade button.
    const bool isLocked = !offer.IsMaxLevel() && user.playerData.level < offer.unlockLevel;
    maxLevelObj.SetActive(offer.IsMaxLevel());
    unlockLevelText.SetActive(isLocked);
    upgradeObj.SetActive(!offer.IsMaxLevel() && !isLocked);
    if (isLocked) {
        unlockLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::OpensAtLevel), offer.unlockLevel));
    }
}

void TimeRewardUpgradeInfo::OnClickUpgrade() {
    UserData& user = CDataManager::userData();
    // Asked for again at the tap instead of being kept from the last drawing, so that the price
    // checked belongs to the user's present state.
    const TimeRewardOffer offer = OfferTimeRewardUpgrade(user, kind, track);
    if (!user.coinData.IsPossiblePurchase(offer.priceType, offer.priceValue)) {
        ShowToast(Define::GetPriceTypeLackDescription(offer.priceType));
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    BuyTimeRewardUpgrade(user, kind, track);
    // The copy is needed because the call leads through SetPopup to SetInfo, which assigns
    // actUpdateInfo: run directly, the member would be replaced while still executing.
    const Action refresh = actUpdateInfo; // It rebuilds this row.
    refresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void TimeRewardPopup::SetPopup() {
    UpdateGameBasicCoins(false, false, false, false);
    const UserData& user = CDataManager::userData();
    const std::string& type = GetTimeRewardType(user, currentRewardTypeIndex);
    timeRewardNameText.SetText(CDataManager::GetStrTableLocale(
        GetTimeRewardRow(user, currentRewardTypeIndex, TimeRewardTrack::BaseAmout).timeRewardTitle));
    rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(type));
    quote = QuoteTimeReward(user, currentRewardTypeIndex, CTimeManager::Now(), RewardRates::OfPlayer(user));
    ShowCharge();
    // The quote above depends on the upgrades as well, so a row has to rebuild the popup and not
    // just itself.
    const Action rebuild = [this] { SetPopup(); };
    amountUpgrade->SetInfo(TimeRewardTrack::BaseAmout, currentRewardTypeIndex, rebuild);
    intervalUpgrade->SetInfo(TimeRewardTrack::OneTimeCharge, currentRewardTypeIndex, rebuild);
    limitUpgrade->SetInfo(TimeRewardTrack::LimitTime, currentRewardTypeIndex, rebuild);
    // The old count is stopped before the next starts, so that one runs however often SetPopup is
    // called.
    refresh.Stop();
    refresh = Start(CountSeconds());
}

void TimeRewardPopup::ShowCharge() {
    timeRewardTimeText.SetText(Define::GetClockTimeString_WithHour(static_cast<double>(quote.chargeTime)));
    // The casts make this a float division: 1800 of 7200 fills 0.25 of the bar, where whole
    // numbers would give 0. limitTime is the divisor and must not be zero.
    timeRewardTimeFillAmount.SetFill(static_cast<float>(quote.chargeTime) / static_cast<float>(quote.limitTime));
    rewardValueText.SetText(Define::GetThousandCutValue(quote.rewardValue));
}

// Only what is shown ticks; a claim reads the clock again.
Routine TimeRewardPopup::CountSeconds() {
    // The loop has no exit of its own; SetPopup and OnClickClose stop it through the refresh
    // handle.
    for (;;) {
        co_await Seconds(1);
        quote = QuoteTimeReward(CDataManager::userData(), currentRewardTypeIndex, CTimeManager::Now(),
                                RewardRates::OfPlayer(CDataManager::userData()));
        ShowCharge();
    }
}

// Shared by both collect buttons. A refusal gives an empty result and leaves the notice as it was;
// the notice is registered only after the store has been paid out, when it starts to fill again.
std::optional<int64_t> TimeRewardPopup::Claim(int kind) {
    UserData& user = CDataManager::userData();
    if (FindTimeRewardRefusal(user, kind, CTimeManager::Now())) {
        return std::nullopt;
    }
    const int64_t value = ClaimTimeReward(user, kind, CTimeManager::Now(), RewardRates::OfPlayer(user));
    SetLocalPush(user, kind);
    return value;
}

void TimeRewardPopup::OnClickGetReward() {
    const UserData& user = CDataManager::userData();
    // Looked up here for its message, since Claim gives no reason when it refuses.
    if (const std::optional<Refusal> refusal =
            FindTimeRewardRefusal(user, currentRewardTypeIndex, CTimeManager::Now())) {
        ShowToast(refusal->GetMessage());
        return;
    }
    // The dereference needs a claim that isn't refused, which the check above has just tested for
    // the same kind.
    const int64_t value = *Claim(currentRewardTypeIndex);
    ShowGains({GainedCoin{GetTimeRewardType(user, currentRewardTypeIndex), value}});
    SetPopup();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void TimeRewardPopup::OnClickAllGetReward() {
    const UserData& user = CDataManager::userData();
    Gains gains;
    for (int kind = 0; kind < CountTimeRewardKinds(user); ++kind) {
        // The index moves with the loop, so the SetPopup below shows the last store: index 2 when
        // there are three kinds.
        currentRewardTypeIndex = kind;
        // A store that isn't ready is passed over and doesn't hold back the others.
        if (const std::optional<int64_t> value = Claim(kind)) {
            gains.emplace_back(GainedCoin{GetTimeRewardType(user, kind), *value});
        }
    }
    SetPopup();
    if (gains.empty()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::TimeRewardNothingReady));
        return;
    }
    ShowGains(gains);
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void TimeRewardPopup::OnClickLeft() {
    const int kinds = CountTimeRewardKinds(CDataManager::userData());
    // Adding the count first keeps the remainder from going negative: with 3 kinds, index 0 gives
    // (0 + 3 - 1) % 3 = 2. The count must be above zero.
    currentRewardTypeIndex = (currentRewardTypeIndex + kinds - 1) % kinds;
    SetPopup();
}

void TimeRewardPopup::OnClickRight() {
    // Past the last store it wraps to the first: with 3 kinds, index 2 gives 3 % 3 = 0.
    currentRewardTypeIndex = (currentRewardTypeIndex + 1) % CountTimeRewardKinds(CDataManager::userData());
    SetPopup();
}

void TimeRewardPopup::OnClickClose() {
    SaveTimeRewardUpgrades(CDataManager::userData());
    refresh.Stop();
    CPopupBase::OnClickClose();
}

} // namespace varnok
