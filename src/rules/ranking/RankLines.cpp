/*
 * Turns ranks, scores and reward tiers into the texts and sprite names that leaderboard lines
 * show. Scores are packed numbers, so ScoreText chooses the unpacking by board: it splits a raid
 * score itself and leaves rift scores to RiftRankScore. RewardsOf splits a tier's parallel lists
 * and sends its entries through SlotOf, except for titles, which fill a field of their own. No
 * state is kept here.
 */
#include "rules/ranking/RankLines.h"

#include <cmath>

#include <fmt/format.h>

#include "base/CommonExtention.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RiftRankScore.h"

namespace varnok::RankLines {
namespace {

constexpr int kLastMedal = 5;
constexpr int kTopTen = 10;
constexpr char kBattleScoreLook[] = "<color=#FFC600>{0}</color>";

/// A kept title has no slot of its own; a kind that no screen knows shows what the template has.
std::optional<RewardSlot> SlotOf(std::string_view kind, const std::string& subKind, int64_t value) {
    if (kind == "Coin") {
        // The sub kind of a coin doubles as its sprite name.
        return RewardSlot{subKind, Define::GetThousandCutValue(value)};
    }
    if (kind == "Gacha") {
        // A box missing from the table still gives a slot, an empty one, so the rewards after it
        // keep their places.
        const GachaBoxTable* box = CDataManager::dicGachaBoxTable.Find(subKind);
        return box ? RewardSlot{box->gachaBoxImageResName, CDataManager::GetStrTableLocale(box->gachaBoxExplainDescId)}
                   : RewardSlot{};
    }
    if (kind == "Selected_Gacha") {
        return RewardSlot{"LegendBox", CDataManager::GetStrExTableLocale(TextId::RankSelectBox)};
    }
    return RewardSlot{};
}

std::string ClockOf(double score, double clockSeconds) {
    return Define::GetClockTimeString_WithoutHour(RiftRankScore::ClearSeconds(score, clockSeconds));
}

} // namespace

int EmptyBoardText(eRankType board) {
    return board == eRankType::Rank_RaidStage ? TextId::RaidBoardEmpty : TextId::RankBoardEmpty;
}

std::string MedalOf(int rank) {
    if (rank < 1 || rank > kTopTen) {
        return kNoMedal;
    }
    // Ranks 6 to 10 share one medal: rank 3 gives "Rank3", while rank 8 is capped at 6 and gives
    // "Rank6".
    return Format("Rank{0}", std::min(rank, kLastMedal + 1));
}

std::string ScoreText(eRankType board, double score) {
    switch (board) {
    case eRankType::Rank_RaidStage: {
        // The score is the stage times 100,000 plus hundredths of a percent: 1,204,550 is stage 12
        // with 4,550 left over, which is 45.5 percent.
        const auto stage = static_cast<int64_t>(std::trunc(score / kStageFactorOfRaid));
        const float percent = static_cast<float>(std::fmod(score, kStageFactorOfRaid)) * 0.01f;
        return Format(CDataManager::GetStrExTableLocale(TextId::RankRaidScore), stage, FloatText(percent));
    }
    case eRankType::Rank_BattleScore:
        return Format(kBattleScoreLook, Define::GetNumSeparator(static_cast<int64_t>(score), false));
    // With the 600-second clock, 12,345 reads as stage 12 with 345 seconds left, so a clear time
    // of 255 seconds.
    case eRankType::Rank_RiftStage:
        return Format(CDataManager::GetStrExTableLocale(TextId::RankRiftScore), RiftRankScore::Decode(score).stageId,
                      ClockOf(score, kRiftClockSeconds));
    case eRankType::Rank_RiftHardStage:
        return Format(CDataManager::GetStrExTableLocale(TextId::RankRiftHardScore),
                      RiftRankScore::Decode(score).stageId, ClockOf(score, kRiftHardClockSeconds));
    }
    // Reached by a board without a case above, which shows no score text.
    return {};
}

bool IsEmpty(eRankType board, const UserRankData& entry) {
    return entry.score <= RankData::EmptyScore(board);
}

TierRewards RewardsOf(const RankRewardData& tier) {
    const std::vector<std::string> kinds = SplitStringArray(tier.rewardMainTypes);
    const std::vector<std::string> subKinds = SplitStringArray(tier.rewardSubTypes);
    // If the amounts can't be split into numbers, the list counts as empty and the rewards show
    // with amount 0.
    const std::vector<int64_t> values = SplitLongArray(tier.rewardValues).value_or(std::vector<int64_t>{});
    TierRewards rewards;
    // The list of kinds decides how many rewards there are. A shorter partner list is filled up
    // with an empty sub kind or 0, and surplus entries in it are ignored.
    for (size_t index = 0; index < kinds.size(); ++index) {
        const std::string subKind = index < subKinds.size() ? subKinds[index] : "";
        const int64_t value = index < values.size() ? values[index] : 0;
        if (kinds[index] == "VarnokTitle") {
            // A title's sub kind is its numeric id. An id that doesn't parse or isn't in the table
            // is passed over, and of several titles the last one found is kept.
            const std::optional<int64_t> titleId = ParseLong(subKind);
            const VarnokTitleTable* title =
                titleId ? CDataManager::dicVarnokTitleTable.Find(static_cast<int>(*titleId)) : nullptr;
            if (title) {
                rewards.titleSprite = CSpriteManager::GetVarnokTitleSprites(title->varnokTitleResName);
            }
            continue;
        }
        if (std::optional<RewardSlot> slot = SlotOf(kinds[index], subKind, value)) {
            rewards.slots.push_back(std::move(*slot));
        }
    }
    return rewards;
}

std::string PlaceText(const RankRewardData& tier) {
    // Ranges go first, so 4 to 10 gives the range text; what is left has equal ends, and there 0
    // means everyone.
    if (tier.startRank != tier.endRank) {
        return Format(CDataManager::GetStrExTableLocale(TextId::RankRange), tier.startRank, tier.endRank);
    }
    if (tier.startRank == 0) {
        return CDataManager::GetStrExTableLocale(TextId::RankEveryone);
    }
    return Define::GetRankName(tier.startRank, true);
}

} // namespace varnok::RankLines
