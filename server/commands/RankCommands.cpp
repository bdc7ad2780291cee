/*
 * Keeps the scores of the leaderboards, lists their standings, and pays the raid board's rewards
 * by post when a new week has begun. A command on one board finds it by "rid" in a fixed table,
 * and reads or writes scores under that board's id. CommandService settles a due raid week before
 * it runs a handler, so handlers see the current week's raid board.
 */
#include <span>

#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

/// One leaderboard. Its id is stored with its scores, and is the "rid" of its commands.
struct Board {
    int id;
    std::string_view title;
    std::string_view table;
    std::string_view column;
    /// Otherwise the latest score stands, even a lower one.
    bool keepsBest;
};

constexpr Board kRaidBoard{1, "Raid", "Rank_RaidStage", "RankRaidStageClear", true};
constexpr Board kBoards[] = {
    kRaidBoard,
    {2, "Battle score", "Rank_BattleScore", "RankBattleScore", false},
    {3, "Rift", "Rank_RiftStage", "RankRiftStageClear", true},
    {4, "Hard rift", "Rank_RiftHardStage", "RankRiftHardStageClear", true},
};

constexpr int kMaxListLength = 1000;
constexpr std::chrono::days kRankPostLifetime{14};

const Board& NamedBoard(const Call& call) {
    for (const Board& board : kBoards) {
        // Compared as text, so "1" names the raid board and "01" names none.
        if (call.fields.Text("rid") == std::to_string(board.id)) {
            return board;
        }
    }
    throw Refusal(StatusCode::NotFound, "Unknown board");
}

Json StandingRows(std::span<const Standing> standings) {
    Json rows = Json::Array();
    for (const Standing& standing : standings) {
        rows.Add(Json::Object({{"nickname", standing.nickname}, {"score", standing.score}, {"rank", standing.rank}}));
    }
    return RowsValue(std::move(rows));
}

Post RankPost(const RewardTier& tier, Time now) {
    Json item = tier.rewardItems;
    // The key marks the kind of post, and the sprite is its icon in the mailbox.
    item.Set("PostRewardTable_Id", tier.startRank).Set("Res_Name", "RaidPoint");
    // The tier that starts at rank 0 gets the participation text, and the others the rank text.
    return {.title = "Weekly raid reward",
            .content = tier.startRank == 0 ? "Mail_RaidParticipation" : "Mail_RaidRank",
            .item = item.Dump(),
            .isRank = true,
            .expiresAt = now + kRankPostLifetime};
}

} // namespace

ReturnValue ListBoards(Call&) {
    Json rows = Json::Array();
    for (const Board& board : kBoards) {
        rows.Add(Json::Object({{"sn", std::to_string(board.id)},
                               {"title", board.title},
                               {"table", board.table},
                               {"column", board.column}}));
    }
    return RowsValue(std::move(rows));
}

ReturnValue UpdateScore(Call& call) {
    const Board& board = NamedBoard(call);
    // The score lies in a second set of fields, sent as text in "field_data", under the board's
    // own column name, such as "RankRaidStageClear".
    const int64_t score = Fields(call.fields.Text("field_data"), "field_data").Integer(board.column);
    // With 500 held, a 300 replaces it on board 2, which takes the latest, and is dropped on board
    // 1, which keeps the best. A first score is stored on either.
    const std::optional<int64_t> held = call.store.scores.FindScore(board.id, call.account.usn);
    // The same score again must not lose its place in a tie.
    if (!held || score > *held || (score < *held && !board.keepsBest)) {
        call.store.scores.Put(board.id, call.account.usn, score);
    }
    return Json::Object();
}

ReturnValue ListRanks(Call& call) {
    const Board& board = NamedBoard(call);
    // "offset" is the rank to start from, so 1 begins at the top.
    const int64_t firstRank = call.fields.Integer("offset", 1, std::numeric_limits<int>::max());
    const int64_t limit = call.fields.Integer("limit", 1, kMaxListLength);
    return StandingRows(call.store.scores.Standings(board.id, firstRank, limit));
}

ReturnValue GetOwnRank(Call& call) {
    const std::optional<Standing> own = call.store.scores.FindStanding(NamedBoard(call).id, call.account.usn);
    // A player without a score gets an empty list, not a refusal.
    return own ? StandingRows({&*own, 1}) : RowsValue();
}

ReturnValue ListRankRewards(Call& call) {
    Json rows = Json::Array();
    if (NamedBoard(call).id == kRaidBoard.id) {
        for (const RewardTier& tier : call.catalogue.RaidTiers()) {
            rows.Add(Json::Object(
                {{"startRank", tier.startRank}, {"endRank", tier.endRank}, {"rewardItems", tier.rewardItems}}));
        }
    }
    return RowsValue(std::move(rows));
}

bool IsRaidWeekDue(StoreAccess& store, Time now) {
    return store.RaidWeek() < StartOfWeek(now);
}

void SettleRaidWeek(StoreAccess& store, Catalogue& catalogue, Time now) {
    if (!IsRaidWeekDue(store, now)) {
        return;
    }
    // No limit here, unlike in ListRanks, so that players below the first thousand are paid too.
    // The tiers are all tried for each standing, and a player gets one post for each that covers
    // his rank.
    for (const Standing& standing : store.scores.Standings(kRaidBoard.id, 1, ScoreStore::kNoLimit)) {
        for (const RewardTier& tier : catalogue.RaidTiers()) {
            if (tier.Covers(standing.rank)) {
                store.mail.Deliver(standing.usn, RankPost(tier, now));
            }
        }
    }
    // Cleared only after the posts are made, since the ranks they are paid by come from these
    // scores.
    store.scores.Clear(kRaidBoard.id);
    // The mark moves straight to the current week: after three weeks without a command the board
    // is paid once, and later commands this week find nothing due.
    store.SetRaidWeek(StartOfWeek(now));
    // Old posts are swept on the same occasion; the margin spares one that was claimed at its last moment.
    store.mail.DropExpiredBefore(now - std::chrono::days(1));
}

} // namespace varnok::server
