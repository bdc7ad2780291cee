/*
 * Runs the ranking rules against the test server: scores of two players on one board, refused
 * requests, an unlisted board, and the rule that stores a player's own place. The manager answers
 * through callbacks, so the tests call AwaitReplies() before they read a result that came from the
 * server.
 */
#include "rules/ranking/OwnRank.h"
#include "tests/rules/progress/ProgressTest.h"

namespace varnok {
namespace {

using enum eRankType;
using testing::ElementsAre;
using testing::FieldsAre;

class RankingTest : public ProgressTest {
protected:
    // The steps depend on each other: the nickname goes first, and the replies to InitRank() are
    // awaited before a score is sent.
    void JoinWithScore(std::string_view nickname, int64_t score) {
        Backend::BMember.CreateNickname(nickname);
        ranks.InitRank();
        AwaitReplies();
        ranks.UpdateRealTimeRank(Rank_BattleScore, score);
        AwaitReplies();
    }
};

TEST_F(RankingTest, ScoresAreRankedAndTheOwnPlaceOpensItsTitles) {
    JoinWithScore("Mei", 5'000'000'000);
    // Mei's entry stays on the board while user() becomes the second player, so Jun ends up in
    // second place.
    LogInNewPlayer();
    ASSERT_TRUE(LoadPlayer());
    JoinWithScore("Jun", 700);
    // Sending a score opens no title yet. The own place arrives with the board loaded below, and
    // that opens the title.
    EXPECT_FALSE(IsTitleOpen(11001));

    std::vector<UserRankData> top;
    ranks.LoadRealTimeRankRange(Rank_BattleScore, [&](const auto& entries) { top = entries; });
    std::vector<RankRewardData> tiers;
    ranks.GetRankRewardList(Rank_RaidStage, [&](const auto& read) { tiers = read; });
    AwaitReplies();
    EXPECT_THAT(top, ElementsAre(FieldsAre("Mei", 5e9, 1), FieldsAre("Jun", 700, 2)));
    EXPECT_THAT(user().rankData.rankBattleScore, FieldsAre("Jun", 700, 2));
    EXPECT_TRUE(IsTitleOpen(11001));
    EXPECT_FALSE(IsTitleOpen(11002));
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(tiers.front().startRank, 1);
    EXPECT_NE(tiers.front().rewardValues, "");
}

TEST_F(RankingTest, TheWaitEndsWhicheverRequestFails) {
    EnablePopups();
    JoinWithScore("Mei", 700);
    // Either of the two requests is refused in turn. "none" matches no command, so the last round
    // goes through and the callback runs.
    for (const std::string command : {"DB_MY_RANK", "DB_RANK_LIST", "none"}) {
        RefuseRequests([&](const Request& request) { return request.command == command; });
        bool isLoaded = false;
        ranks.LoadRealTimeRankRange(Rank_BattleScore, [&](const auto&) { isLoaded = true; });
        EXPECT_TRUE(CIndicatorManager::Instance().isActivatingIndicator());
        AwaitReplies();
        EXPECT_FALSE(CIndicatorManager::Instance().isActivatingIndicator()) << command;
        EXPECT_EQ(isLoaded, command == "none");
        EXPECT_EQ(CloseErrorPopups(), isLoaded ? 0 : 1);
    }
}

TEST_F(RankingTest, ABoardThatTheServerHasNotListedIsEmpty) {
    bool isEmpty = false;
    // The callback runs within the call, as isEmpty is read without waiting, and no request is
    // sent.
    ranks.LoadRealTimeRankRange(Rank_RiftStage, [&](const auto& entries) { isEmpty = entries.empty(); });
    EXPECT_TRUE(isEmpty);
    // A score of 1000 reads as stage 1 with no seconds left, and -1 as no place.
    EXPECT_THAT(user().rankData.rankRiftStage, FieldsAre("", 1000, -1));
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

TEST_F(RankingTest, TheOwnPlaceIsKeptOnTheGivenPlayerAndOpensHisTitles) {
    // A player of the test's own, set aside before the game loads him anew.
    const std::shared_ptr<UserData> own = userData;
    ASSERT_TRUE(LoadPlayer());
    KeepOwnRank(*own, Rank_BattleScore, {"Jun", 700, 7});
    KeepOwnRank(*own, Rank_RiftStage, {"Jun", 2030, 1});
    EXPECT_THAT(own->rankData.rankBattleScore, FieldsAre("Jun", 700, 7));
    EXPECT_THAT(own->rankData.rankRiftStage, FieldsAre("Jun", 2030, 1));
    EXPECT_TRUE(own->dicVarnokTitleDatas.At(11001).isOpen);
    EXPECT_FALSE(IsTitleOpen(11001)) << "the game's player has no place";
    EXPECT_THAT(user().rankData.rankBattleScore, FieldsAre("", 0, 0));
}

} // namespace
} // namespace varnok
