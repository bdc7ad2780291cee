#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "state/RankData.h"

namespace varnok {

class BackendReturnObject;

/// How the server knows a leaderboard.
struct NewRankInfo {
    std::string uuid;
    std::string columnName; ///< Of the score.
};

/// What a range of places wins. The three reward texts are parallel comma-separated lists.
struct RankRewardData {
    int startRank = 0; ///< 0 for the reward of everyone who is ranked.
    int endRank = 0;
    std::string rewardMainTypes;
    std::string rewardSubTypes;
    std::string rewardValues;
    std::string resName;
};

/// Reads and writes the server's leaderboards. No call blocks, so a popup's callback goes through its WhileAlive.
/// A request that fails is shown to the player and never calls back. A board that the server has not listed is empty.
class CRankManager : public Object, public Singleton<CRankManager> {
public:
    using RankListCallback = std::function<void(const std::vector<UserRankData>&)>;
    using RewardListCallback = std::function<void(const std::vector<RankRewardData>&)>;

    static constexpr int RANK_MAX_COUNT = 100;

    /// Learns the boards and then the player's entry on each, in the background. Once for a login.
    void InitRank();

    /// Reads the player's entry into his RankData; behind the wait indicator unless `isInit`.
    void GetMyRealTimeRank(bool isInit, eRankType board, Action actLoadFinish = {});

    /// Refreshes the player's entry, then reads the top of the board.
    void LoadRealTimeRankRange(eRankType board, RankListCallback actLoadFinish);

    /// Uploads a score, and leaves RankData to the caller. For a test account it does nothing, not even call back.
    void UpdateRealTimeRank(eRankType board, int64_t value, Action actUpdateFinish = {});

    void GetRankRewardList(eRankType board, RewardListCallback actLoadFinish);

protected:
    void OnCreated() override { KeepAcrossScenes(); }

private:
    const NewRankInfo* FindBoard(eRankType board) const;
    void KeepBoards(const BackendReturnObject& reply);

    std::map<std::string, NewRankInfo> dicTableNameToNewRankInfo;
};

} // namespace varnok
