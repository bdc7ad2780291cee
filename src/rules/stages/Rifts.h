#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/eStageBattleType.h"
#include "net/eLogCategory.h"
#include "rules/Refusal.h"
#include "rules/stages/StageRewards.h"
#include "state/RankData.h"

// The rift and the deep rift: floors fought with tickets bought from demon souls, one tab, result and sweep for both.

namespace varnok {

class UserData;
struct StageDebuffs;
struct StageKind;
struct StageTable;

/// What sets the deep rift apart from the rift. What both kinds of stage share is in their StageKind rows.
struct Rift {
    eStageBattleType type;
    std::string_view name;     ///< Its templates are called by it: "Battle_" + name + "Stage", and so on.
    std::string_view limitKey; ///< The contents limit whose count the ticket text shows.
    std::string_view soulCoin; ///< What its tickets are bought with.
    eLogCategory ticketLog;
    bool hasPriceSteps; ///< Each ticket of the day costs more than the last, up to the last step.
    int boughtText;
    int tooFewSoulsText;
    int noTicketToSweepText;
    int noTicketLeftText; ///< On the result, for another run.
    std::string_view clearMission{};
    std::string_view clearTitle{};
    bool usesTutorialBox = false; ///< A player's very first drop comes from the tutorial's box, as on the road.
    eRankType board;
    /// What it pays beside training points and gold, in the order in which it is shown.
    std::vector<RewardLine> (*points)(const StageTable& row);
};

const Rift* FindRift(eStageBattleType type);
const Rift& RiftOf(eStageBattleType type);

namespace Rifts {

inline constexpr std::string_view kStepKey = "DemonSoul_Change_Step";
inline constexpr std::string_view kLegendBox = "Legend";

const StageKind& KindOf(const Rift& rift);
int StageCount(const Rift& rift);
const StageTable& Row(const Rift& rift, int stageId);
const StageDebuffs* Debuffs(const Rift& rift, int stageId);
/// The highest floor that may be entered; those below it are cleared.
int PossibleStage(const UserData& user, const Rift& rift);
int64_t Tickets(const UserData& user, const Rift& rift);
int TicketLimit(const Rift& rift);

/// The price of the next ticket.
int64_t TicketPrice(const UserData& user, const Rift& rift);
/// The price of each step, from the first.
std::vector<int64_t> PriceSteps();
std::optional<Refusal> RefuseTicketPurchase(const UserData& user, const Rift& rift);
/// Adds a ticket for its price and saves the wallet, and for the rift the step that its price has reached.
void BuyTicket(UserData& user, const Rift& rift);

/// The right arrow: nothing while the floor after `stageId` may be shown.
std::optional<Refusal> RefuseNextStage(const UserData& user, const Rift& rift, int stageId);
/// Nothing while a series of `runs` may start: enough tickets, then room for the most the floor drops.
std::optional<Refusal> RefuseStart(const UserData& user, const Rift& rift, int stageId, int runs);
/// Nothing while the floor may be swept: a ticket, room in the bag, and a floor already cleared.
std::optional<Refusal> RefuseSweep(const UserData& user, const Rift& rift, int stageId);

/// The coins of one run, in the order in which they are shown; the experience was given by the battle.
std::vector<RewardLine> RollCoins(const UserData& user, const Rift& rift, const StageTable& row, RewardRates rates);

/// Legend draws come from the deep rift's gauge, one for this many charges.
int ChargesPerDraw();
int Charges(const UserData& user);
bool IsGaugeFull(const UserData& user);
/// Nothing while a full gauge may be claimed: the bag then needs room for one piece.
std::optional<Refusal> RefuseClaim(const UserData& user);
/// Lowers the gauge in memory only. The record is saved once the draw has answered, with what it gave.
void TakeCharges(UserData& user);
/// Gives back what `TakeCharges` took, when the draw has failed: the record on the server was never lowered.
void ReturnCharges(UserData& user);

} // namespace Rifts
} // namespace varnok
