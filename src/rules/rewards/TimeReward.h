#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "rules/Refusal.h"
#include "rules/stages/StageRewards.h"

namespace varnok {

class UserData;
struct TimeRewardTable;

/// The three upgrades of a store: more each time, a shorter interval, and a longer time stored.
enum class TimeRewardTrack { BaseAmout, OneTimeCharge, LimitTime };

/// What a store of the time reward holds at a moment.
struct TimeRewardQuote {
    int64_t chargeTime = 0; ///< Whole seconds since the last claim, no more than the cap.
    int limitTime = 0;
    int64_t rewardValue = 0;
};

/// The stores, in the chart's order; a store's index is its place in the player's record.
int CountTimeRewardKinds(const UserData& user);
const std::string& GetTimeRewardType(const UserData& user, int kind);
/// The chart row of the store at the track's present level.
const TimeRewardTable& GetTimeRewardRow(const UserData& user, int kind, TimeRewardTrack track);

TimeRewardQuote QuoteTimeReward(const UserData& user, int kind, DateTime now, const RewardRates& rates);

/// Nothing once a whole interval has passed since the last claim.
std::optional<Refusal> FindTimeRewardRefusal(const UserData& user, int kind, DateTime now);
/// Pays what the store holds by the clock at this moment, saves the wallet and begins the store anew. Only after
/// FindTimeRewardRefusal has found nothing. Gives the amount paid.
int64_t ClaimTimeReward(UserData& user, int kind, DateTime now, const RewardRates& rates);

/// An upgrade as it is offered now.
struct TimeRewardOffer {
    int level = 1;
    int maxLevel = 1;
    int baseValue = 0; ///< The amount, or the seconds of the interval or the cap.
    int unlockLevel = 0;
    std::string priceType;  ///< From the present row.
    int64_t priceValue = 0; ///< From the next row; 0 at the last.
    std::string titleId;
    std::string descId;

    bool IsMaxLevel() const { return level >= maxLevel; }
};

TimeRewardOffer OfferTimeRewardUpgrade(const UserData& user, int kind, TimeRewardTrack track);
/// Pays for the next level of the track, unsaved: the next claim or the closing saves it. Only once the wallet holds
/// the price.
void BuyTimeRewardUpgrade(UserData& user, int kind, TimeRewardTrack track);
/// Saves what was bought since the last claim, if anything.
void SaveTimeRewardUpgrades(UserData& user);

} // namespace varnok
