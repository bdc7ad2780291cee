/*
 * Runs rewards that charge with time and the upgrades that improve them. A kind is an index into
 * the parallel lists of the user's time reward data, and its type selects the table rows. Three
 * tracks, each with its own level, set the amount per interval, the length of an interval and the
 * longest charge. A claim pays the quote and restarts the clock. Upgrades change coins and levels
 * in memory, and SaveTimeRewardUpgrades has to follow to store them.
 */
#include "rules/rewards/TimeReward.h"

#include <cmath>

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Where a track keeps its levels and its columns.
struct TrackFields {
    // Pointers to members let one piece of code serve all three tracks: the first picks the list
    // of levels in the user's data, the others pick columns of a table row.
    std::vector<int> TimeRewardData::*levels;
    int TimeRewardTable::*value;
    int TimeRewardTable::*unlockLevel;
    std::string TimeRewardTable::*priceType;
    int64_t TimeRewardTable::*priceValue;
    std::string TimeRewardTable::*title;
    std::string TimeRewardTable::*desc;
};

const TrackFields& FieldsOf(TimeRewardTrack track) {
    static const TrackFields kTracks[] = {
        {&TimeRewardData::liRewardAmountLevel, &TimeRewardTable::baseAmount, &TimeRewardTable::baseAmountUnlockLevel,
         &TimeRewardTable::baseAmountPriceType, &TimeRewardTable::baseAmountPriceValue,
         &TimeRewardTable::baseAmountTitle, &TimeRewardTable::baseAmountDesc},
        {&TimeRewardData::liRewardOneTimeChargeLevel, &TimeRewardTable::oneTimeCharge,
         &TimeRewardTable::oneTimeChargeUnlockLevel, &TimeRewardTable::oneTimeChargePriceType,
         &TimeRewardTable::oneTimeChargePriceValue, &TimeRewardTable::oneTimeChargeTitle,
         &TimeRewardTable::oneTimeChargeDesc},
        {&TimeRewardData::liRewardLimitTimeLevel, &TimeRewardTable::limitTimeCharge,
         &TimeRewardTable::limitChargeUnlockLevel, &TimeRewardTable::limitChargePriceType,
         &TimeRewardTable::limitChargePriceValue, &TimeRewardTable::limitChargeTitle,
         &TimeRewardTable::limitChargeDesc},
    };
    // The track's number is the index, so the rows above must follow the order of the enum.
    return kTracks[static_cast<int>(track)];
}

const std::vector<TimeRewardTable>& RowsOf(const UserData& user, int kind) {
    return CDataManager::dicTimeRewardTable.At(GetTimeRewardType(user, kind));
}

int LevelOf(const UserData& user, int kind, TimeRewardTrack track) {
    // The list holds one level per kind, and at() throws for a kind beyond its end.
    return (user.timeRewardData.*FieldsOf(track).levels).at(kind);
}

/// The product is taken in single precision, as the reward has always been paid.
int64_t Boosted(int64_t value, float rate) {
    // Single precision can't hold every whole number above 16,777,216, so large amounts may shift
    // slightly; 16,777,217 becomes 16,777,216 even at a rate of 1.
    return CutToLong(static_cast<float>(value) * rate);
}

} // namespace

int CountTimeRewardKinds(const UserData& user) {
    return static_cast<int>(user.timeRewardData.liTimeRewardIds.size());
}

const std::string& GetTimeRewardType(const UserData& user, int kind) {
    return user.timeRewardData.liTimeRewardIds.at(kind);
}

const TimeRewardTable& GetTimeRewardRow(const UserData& user, int kind, TimeRewardTrack track) {
    // Levels count from 1 and rows from 0, so level 1 reads the first row and a level of 0 would
    // throw.
    return RowsOf(user, kind).at(LevelOf(user, kind, track) - 1);
}

TimeRewardQuote QuoteTimeReward(const UserData& user, int kind, DateTime now, const RewardRates& rates) {
    const TimeSpan elapsed = now - user.timeRewardData.liTimeRewardDateTimes.at(kind);
    TimeRewardQuote quote{.limitTime = GetTimeRewardRow(user, kind, TimeRewardTrack::LimitTime).limitTimeCharge};
    // Time beyond the limit earns nothing.
    quote.chargeTime = std::min<int64_t>(static_cast<int64_t>(elapsed.TotalSeconds()), quote.limitTime);
    // Whole intervals alone count, and the limit, the interval and the amount come from different
    // rows when their levels differ. With a limit of 3600, an interval of 60 and an amount of 5,
    // 4000 seconds are capped to 3600, make 60 intervals and give 300; gold at a rate of 1.5 then
    // pays 450. The interval must not be 0, as it divides.
    const int64_t intervals =
        quote.chargeTime / GetTimeRewardRow(user, kind, TimeRewardTrack::OneTimeCharge).oneTimeCharge;
    const int64_t amount = intervals * GetTimeRewardRow(user, kind, TimeRewardTrack::BaseAmout).baseAmount;
    const std::string& type = GetTimeRewardType(user, kind);
    if (type == "Gold") {
        quote.rewardValue = Boosted(amount, rates.gold);
    } else if (type == "TrainingPoint") {
        quote.rewardValue = Boosted(amount, rates.trainingPoint);
    } else {
        quote.rewardValue = amount;
    }
    return quote;
}

std::optional<Refusal> FindTimeRewardRefusal(const UserData& user, int kind, DateTime now) {
    const TimeSpan elapsed = now - user.timeRewardData.liTimeRewardDateTimes.at(kind);
    // Under one full interval the quote would be 0, so the claim is refused. Exactly one interval
    // passes.
    if (elapsed.TotalSeconds() < GetTimeRewardRow(user, kind, TimeRewardTrack::OneTimeCharge).oneTimeCharge) {
        return Refusal{TextId::TimeRewardNotReady};
    }
    return std::nullopt;
}

int64_t ClaimTimeReward(UserData& user, int kind, DateTime now, const RewardRates& rates) {
    SaveTogether together(user);
    // From the clock, never from a counter of the screen's, which stands still in the background.
    const int64_t value = QuoteTimeReward(user, kind, now, rates).rewardValue;
    const std::string& type = GetTimeRewardType(user, kind);
    user.coinData.AddCoin(type, value);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::TimeReward, eLogCategory::TimeRewardGain),
                     CDataManager::GetStrTableLocale(
                         GetTimeRewardRow(user, kind, TimeRewardTrack::BaseAmout).timeRewardTitle, true));
    // What is charged of an interval begun is dropped.
    user.timeRewardData.liTimeRewardDateTimes.at(kind) = now;
    // The new start time is saved along with the coins; the old one would let the same charge be
    // paid again.
    user.SetTimeRewardData(true);
    return value;
}

TimeRewardOffer OfferTimeRewardUpgrade(const UserData& user, int kind, TimeRewardTrack track) {
    const TrackFields& fields = FieldsOf(track);
    const std::vector<TimeRewardTable>& rows = RowsOf(user, kind);
    const int level = LevelOf(user, kind, track);
    const TimeRewardTable& row = rows.at(level - 1);
    // Value, unlock level and price type come from the current row, but the price from the next:
    // at level 3 the current row is rows[2] and the price is in rows[3]. At the last row there is
    // no next, and the price is 0.
    TimeRewardOffer offer{.level = level,
                          .baseValue = row.*fields.value,
                          .unlockLevel = row.*fields.unlockLevel,
                          .priceType = row.*fields.priceType,
                          .priceValue = level < std::ssize(rows) ? rows[level].*fields.priceValue : 0,
                          .titleId = row.*fields.title,
                          .descId = row.*fields.desc};
    for (const TimeRewardTable& each : rows) {
        // The tracks share the rows, and one may end earlier with zeros in its column. With ten
        // rows and zeros from level 6 on, the top level is 5.
        if (each.*fields.value != 0) {
            offer.maxLevel = each.timeRewardLevel;
        }
    }
    return offer;
}

void BuyTimeRewardUpgrade(UserData& user, int kind, TimeRewardTrack track) {
    // The offer is taken before the level rises, since it holds the price of this step. Neither
    // the top level nor the unlock level is compared here, so the caller must have gone by the
    // offer first.
    const TimeRewardOffer offer = OfferTimeRewardUpgrade(user, kind, track);
    user.coinData.ConsumeCoin(offer.priceType, offer.priceValue);
    ++(user.timeRewardData.*FieldsOf(track).levels).at(kind);
}

void SaveTimeRewardUpgrades(UserData& user) {
    SaveTogether together(user);
    // When the wallet reports no coins used, neither record is saved.
    if (user.coinData.IsUseCoins()) {
        user.SetCoinData(true, LogCategory::Log(eLogCategory::TimeReward, eLogCategory::TimeRewardClose));
        user.SetTimeRewardData(true);
    }
}

} // namespace varnok
