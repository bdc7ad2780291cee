#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/RankData.h"

// How the leaderboards' lines and reward tiers read: medals, scores by board, and the rewards of a tier.

namespace varnok {

struct RankRewardData;

namespace RankLines {

inline constexpr int kStageFactorOfRaid = 100'000;
/// Every rift stage is shown against these clocks, whatever its own limit.
inline constexpr double kRiftClockSeconds = 600;
inline constexpr double kRiftHardClockSeconds = 300;
inline constexpr char kNoMedal[] = "NoneImage";

/// "Rank1" to "Rank5", "Rank6" for the rest of the top ten, and no medal for anyone else.
std::string MedalOf(int rank);

/// The score as its board shows it; a rich text for the battle score.
std::string ScoreText(eRankType board, double score);

/// Whether an own entry stands for a player who is not on the board: a score at or below the board's empty score.
bool IsEmpty(eRankType board, const UserRankData& entry);

/// What a board says while no one is on it: the raid's starts again each week.
int EmptyBoardText(eRankType board);

/// One reward of a tier: its icon and its amount or name.
struct RewardSlot {
    std::string sprite;
    std::string text;
    bool operator==(const RewardSlot&) const = default;
};

/// A tier's rewards in their order, and the title that it also gives, if any.
struct TierRewards {
    std::vector<RewardSlot> slots;
    std::optional<std::string> titleSprite;
};

TierRewards RewardsOf(const RankRewardData& tier);

/// "1st" for a single place, the range's text for several, and the everyone's text for place 0.
std::string PlaceText(const RankRewardData& tier);

} // namespace RankLines
} // namespace varnok
