/*
 * Settles a won ladder stage: it moves the counter on, reports the guide action and the title
 * where the ladder has them, pays the prize and sends the analytics event. The returned payout is
 * what the result popup shows.
 */
#include "stages/ladder/LadderSettlement.h"

#include "platform/InGameLogAnalytics.h"
#include "rules/guide/GuideSteps.h"
#include "rules/titles/Titles.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// None for a coin that the ladder does not pay.
std::optional<RewardLine> CoinLineOf(const Ladder& ladder, const LadderPrize& prize, RewardRates rates) {
    const std::string& coin = prize.rewardType;
    if (coin == "Gold") {
        return RatedLine(coin, prize.rewardValue, rates.gold);
    }
    if (coin == "Gem") {
        return RewardLine{coin, prize.rewardValue};
    }
    // Gold and gems are paid on every ladder, other coins only where the ladder allows them. Of
    // those others, only training points go through a rate.
    if (!ladder.paysAnyCoin) {
        return std::nullopt;
    }
    return coin == "TrainingPoint" ? RatedLine(coin, prize.rewardValue, rates.trainingPoint)
                                   : RewardLine{coin, prize.rewardValue};
}

} // namespace

StagePayout SettleLadderClear(UserData& user, const Ladder& ladder, int stageId, RewardRates rates) {
    // The counter is set and not incremented, so a win of stage 4 gives 5 even if it were settled
    // twice; the prize, however, would be paid again.
    LadderCounter(user, ladder.type) = stageId + 1;
    if (!ladder.clearGuide.empty()) {
        ReportGuideAction(user, ladder.clearGuide, stageId);
    }
    if (!ladder.clearTitle.empty()) {
        OpenReachedTitles(user, ladder.clearTitle, stageId);
    }

    StagePayout payout;
    const LadderPrize prize = ladder.prize(stageId);
    if (prize.IsBox() && ladder.paysAnyCoin) {
        // A ladder's box never takes the tutorial's place, and what it gives is never sold.
        GrantDrops(user, static_cast<int>(prize.rewardValue), 1, payout, false);
    } else if (const std::optional<RewardLine> line = CoinLineOf(ladder, prize, rates)) {
        ApplyRewards(user, std::span(&*line, 1), payout);
    }
    InGameLogAnalytics::Analytics::SendStageClear(ladder.type, stageId);
    return payout;
}

} // namespace varnok
