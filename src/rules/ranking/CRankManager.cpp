/*
 * Talks to the backend's ranking boards and passes the replies to the player's data or to the
 * caller's callback. InitRank has to come first: its reply fills dicTableNameToNewRankInfo, where
 * the other requests look up a board's uuid or score column. A board that is not in that map sends
 * no request. Calls return at once, and their results arrive later through callbacks wrapped in
 * WhileAlive.
 */
#include "rules/ranking/CRankManager.h"

#include <memory>
#include <span>

#include "base/JsonValueExtention.h"
#include "core/popups/CIndicatorManager.h"
#include "data/CDataManager.h"
#include "net/Backend.h"
#include "rules/ranking/OwnRank.h"
#include "rules/ranking/TestAccounts.h"

namespace varnok {
namespace {

constexpr int kUnranked = -1;

/// Shows the wait indicator for as long as the result, or a copy of it, is held. A request's callback holds it, so
/// that the wait also ends when the request fails and the callback is dropped.
std::shared_ptr<void> OpenWait() {
    const Weak<CIndicatorManager> indicator = CIndicatorManager::FindInstance();
    if (indicator) {
        indicator->OpenLoading(true);
    }
    // A shared_ptr built with a deleter runs it when the last copy goes, even though the pointer
    // it holds is null. The indicator is held weakly and tested again, as it may be gone by then.
    return {nullptr, [indicator](void*) {
                if (indicator) {
                    indicator->CloseLoading();
                }
            }};
}

// A reply without an array of rows reads as empty. The span points into the reply, so it must not
// be kept after the callback.
std::span<const Json> RowsOf(const BackendReturnObject& reply) {
    const Json* rows = reply.Rows();
    return rows && rows->IsArray() ? rows->Elements() : std::span<const Json>();
}

UserRankData ReadEntry(const Json& row) {
    const Json* score = row.Find("score");
    return {.nickName = SafeGetString(row, "nickname"),
            .score = score && !score->IsNull() ? GetDouble(*score) : 0,
            .rank = SafeGetInt(row, "rank")};
}

RankRewardData ReadRewardTier(const Json& row) {
    const Json* found = row.Find("rewardItems");
    // A tier without reward items is read from a default Json, which avoids following a null
    // pointer.
    const Json items = found ? *found : Json();
    return {.startRank = SafeGetInt(row, "startRank"),
            .endRank = SafeGetInt(row, "endRank"),
            .rewardMainTypes = SafeGetString(items, "Reward_Main_Type"),
            .rewardSubTypes = SafeGetString(items, "Reward_Sub_Type"),
            .rewardValues = SafeGetString(items, "Reward_Value"),
            .resName = SafeGetString(items, "Res_Name")};
}

// Row is deduced from the reader's return type, so ReadEntry yields UserRankData and
// ReadRewardTier yields RankRewardData. The reply's order is kept.
template <class Row>
std::vector<Row> ReadRows(const BackendReturnObject& reply, Row (*readRow)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& row : RowsOf(reply)) {
        rows.push_back(readRow(row));
    }
    return rows;
}

} // namespace

void CRankManager::InitRank() {
    Backend::URank.User.GetRankTableList(WhileAlive([this](const BackendReturnObject& reply) {
        // The boards must be kept before the loop, because each own-rank request needs its board's
        // uuid. Passing true loads these ranks without the wait indicator.
        KeepBoards(reply);
        using enum eRankType;
        for (const eRankType board : {Rank_RaidStage, Rank_RiftHardStage, Rank_BattleScore, Rank_RiftStage}) {
            GetMyRealTimeRank(true, board);
        }
    }));
}

void CRankManager::GetMyRealTimeRank(bool isInit, eRankType board, Action actLoadFinish) {
    const NewRankInfo* info = FindBoard(board);
    if (!info) {
        // An unlisted board overwrites the own rank with its empty score and rank -1. The callback
        // still runs, so LoadRealTimeRankRange can carry on.
        const UserRankData empty{CDataManager::nickName(), static_cast<double>(RankData::EmptyScore(board)), kUnranked};
        KeepOwnRank(CDataManager::userData(), board, empty);
        RunIfSet(actLoadFinish);
        return;
    }
    // The player is fetched when the reply comes, not held while it is on its way.
    const auto apply = [board, actLoadFinish, wait = isInit ? nullptr : OpenWait()](const BackendReturnObject& reply) {
        // A reply without rows leaves the kept rank as it was, and the callback runs all the same.
        if (const std::span<const Json> rows = RowsOf(reply); !rows.empty()) {
            KeepOwnRank(CDataManager::userData(), board, ReadEntry(rows.front()));
        }
        RunIfSet(actLoadFinish);
    };
    Backend::URank.User.GetMyRank(info->uuid, WhileAlive(apply));
}

void CRankManager::LoadRealTimeRankRange(eRankType board, RankListCallback actLoadFinish) {
    // The own rank is loaded first and the list is requested from its callback, so the player's
    // entry has been dealt with by the time the list arrives. The board is looked up afresh there,
    // and an unlisted one hands over an empty list.
    GetMyRealTimeRank(false, board, [this, board, actLoadFinish] {
        const NewRankInfo* info = FindBoard(board);
        if (!info) {
            actLoadFinish({});
            return;
        }
        const auto hand = [actLoadFinish, wait = OpenWait()](const BackendReturnObject& reply) {
            actLoadFinish(ReadRows(reply, ReadEntry));
        };
        Backend::URank.User.GetRankList(info->uuid, RANK_MAX_COUNT, WhileAlive(hand));
    });
}

void CRankManager::UpdateRealTimeRank(eRankType board, int64_t value, Action actUpdateFinish) {
    // Test devices upload nothing, and the callback does not run for them.
    if (IsCheckTestDevice()) {
        return;
    }
    const NewRankInfo* info = FindBoard(board);
    if (!info) {
        RunIfSet(actUpdateFinish);
        return;
    }
    Param score;
    // The score goes under the column name that the board list gave for this table.
    score.Add(info->columnName, value);
    // The reply is not examined, so the callback says that an answer came, not that the score was
    // accepted.
    const auto finish = [actUpdateFinish](const BackendReturnObject&) { RunIfSet(actUpdateFinish); };
    Backend::URank.User.UpdateUserScore(info->uuid, ToName(board), {}, score, WhileAlive(finish));
}

void CRankManager::GetRankRewardList(eRankType board, RewardListCallback actLoadFinish) {
    const NewRankInfo* info = FindBoard(board);
    if (!info) {
        return;
    }
    const auto hand = [actLoadFinish, wait = OpenWait()](const BackendReturnObject& reply) {
        // The callback runs only when the reply has rows; as with an unlisted board, a caller may
        // hear nothing.
        if (reply.Rows()) {
            actLoadFinish(ReadRows(reply, ReadRewardTier));
        }
    };
    Backend::URank.User.GetRankRewardList(info->uuid, WhileAlive(hand));
}

const NewRankInfo* CRankManager::FindBoard(eRankType board) const {
    const auto found = dicTableNameToNewRankInfo.find(ToName(board));
    return found == dicTableNameToNewRankInfo.end() ? nullptr : &found->second;
}

void CRankManager::KeepBoards(const BackendReturnObject& reply) {
    for (const Json& row : RowsOf(reply)) {
        // A table named twice keeps its last row, and boards missing from a later reply keep their
        // earlier entry.
        dicTableNameToNewRankInfo[SafeGetString(row, "table")] = {.uuid = SafeGetString(row, "sn"),
                                                                  .columnName = SafeGetString(row, "column")};
    }
}

} // namespace varnok
