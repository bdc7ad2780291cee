/*
 * Checks the ranking popup, the reward panel and the rules that turn scores into text. Join logs
 * in one player after another, so the last to join is the one the screens treat as their own,
 * while the earlier ones stay on the boards. Boards are filled from server replies, so
 * AwaitReplies follows each step that asks for them. The plain RankLines test at the end needs
 * neither a server nor a screen.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/popups/CPopupManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RankLines.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/rankings/RankPopup.h"
#include "widgets/rankings/RankRewardPopup.h"

namespace varnok {
namespace {

using enum eRankType;
using testing::Contains;

class RankingScreens : public PlayerScreenTest {
protected:
    /// A new player of that name, with his scores on the boards.
    void Join(std::string_view nickname, std::initializer_list<std::pair<eRankType, int64_t>> scores) {
        // Each call replaces the current player, so the order of the calls decides who sees the
        // boards.
        LogInNewPlayer();
        ASSERT_TRUE(LoadPlayer());
        // The name is set both on the server and in the local data.
        Backend::BMember.CreateNickname(nickname);
        CDataManager::SetNickName(std::string(nickname));
        // The boards are set up and their replies awaited before a score is sent to them.
        ranks.InitRank();
        AwaitReplies();
        for (const auto& [board, score] : scores) {
            ranks.UpdateRealTimeRank(board, score);
        }
        AwaitReplies();
    }

    void OpenRankings() {
        OpenPopup<RankPopup>().SetRankPopup(user(), Rank_RaidStage);
        AwaitReplies();
    }

    void ShowBoard(int tab) {
        screen.Tap(Format("rankCategory{0}", tab));
        AwaitReplies();
    }

    int Lines() {
        int lines = 0;
        // Counts up to the first line that is not visible, so an empty board gives 0.
        while (screen.IsVisible(Format("rankList/UserRankView[{0}]", lines))) {
            ++lines;
        }
        return lines;
    }

    std::string Line(int index, std::string_view part) {
        return screen.TextOf(Format("rankList/UserRankView[{0}]/{1}", index, part));
    }

    CVarnokTitleManager& titles = engine.Kept().Add<CVarnokTitleManager>();
    CRankManager& ranks = engine.Kept().Add<CRankManager>();
};

TEST_F(RankingScreens, EachBoardReadsItsScoresAndAPlayerWithoutAScoreSeesHisNameWithDashes) {
    // A raid score holds the stage in hundred thousands and hundredths of a percent below: 300,743
    // reads as stage 3 and 7.43%. A rift score holds the floor in thousands, and the rest gives
    // the time: 5420 reads as floor 5 with 03:00, 7250 as floor 7 with 00:50.
    Join("Mei", {{Rank_RaidStage, 3 * 100'000 + 743},
                 {Rank_RiftStage, 5420},
                 {Rank_RiftHardStage, 7250},
                 {Rank_BattleScore, 1'234'567'890}});
    // Jun joins last and without scores, so the player's own line is his.
    Join("Jun", {});
    OpenRankings();
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(Line(0, "nickNameText"), "Mei");
    EXPECT_EQ(Line(0, "rankNumberText"), "1st");
    EXPECT_EQ(Line(0, "scoreText"), "Stage 3 · 7.43%");
    // Jun's raid entry is empty; that of a rift is too, though nothing the server said marks it so.
    EXPECT_EQ(screen.TextOf("myRankView/nickNameText"), "Jun");
    EXPECT_EQ(screen.TextOf("myRankView/rankNumberText"), "-");
    EXPECT_EQ(screen.TextOf("myRankView/scoreText"), "-");

    ShowBoard(2);
    EXPECT_EQ(Line(0, "scoreText"), "Floor 5 · 03:00");
    EXPECT_EQ(screen.TextOf("myRankView/scoreText"), "-");
    ShowBoard(3);
    EXPECT_EQ(Line(0, "scoreText"), "Floor 7 · 00:50");
    EXPECT_EQ(screen.TextOf("myRankView/nickNameText"), "Jun");

    // The opening sent Jun's battle score, so he is on that board below Mei.
    ShowBoard(1);
    EXPECT_EQ(Lines(), 2);
    EXPECT_EQ(Line(0, "scoreText"), "1,234,567,890");
    EXPECT_EQ(Line(1, "nickNameText"), "Jun");
    EXPECT_EQ(screen.TextOf("myRankView/rankNumberText"), "2nd");
}

TEST_F(RankingScreens, ABoardThatNoOneIsOnYetSaysSoAndOneWithAScoreSaysNothing) {
    Join("Jun", {{Rank_RiftStage, 5420}});
    OpenRankings();
    EXPECT_EQ(Lines(), 0);
    // The raid board speaks of this week, while the hard rift's text below names no period.
    EXPECT_EQ(screen.TextOf("rankBoard/emptyText"), "No one has a score this week yet.");
    ShowBoard(3);
    EXPECT_EQ(screen.TextOf("rankBoard/emptyText"), "No one has a score yet.");
    ShowBoard(2);
    EXPECT_EQ(Lines(), 1);
    EXPECT_FALSE(screen.IsVisible("rankBoard/emptyText"));
}

TEST_F(RankingScreens, EveryOpeningSendsTheBattleScoreAndChangingBoardsSendsNone) {
    ranks.InitRank();
    AwaitReplies();
    // Takes the requests sent since the last call and counts the score uploads among them, so each
    // call starts from zero.
    const auto uploads = [this] {
        const std::vector<std::string> sent = TakeRequests();
        return std::ranges::count(sent, std::string("DB_UPDATE_USER_SCORE"));
    };
    // Throws away what the setup sent.
    uploads();
    for (int opening = 0; opening < 2; ++opening) {
        OpenRankings();
        EXPECT_EQ(uploads(), 1);
        ShowBoard(2);
        // The same tab twice, so that tapping the board already shown is covered too.
        ShowBoard(2);
        ShowBoard(0);
        EXPECT_EQ(uploads(), 0);
        CPopupManager::Instance().GetPopup()->CloseThis();
        Step();
    }
}

TEST_F(RankingScreens, TheRaidPanelListsItsTiersWithMedalsRangesAndTheRewardOfEveryone) {
    ranks.InitRank();
    AwaitReplies();
    // Put straight onto the popup layer, not opened through the popup manager.
    RankRewardPopup& panel = Spawn<RankRewardPopup>(Node::Of(Layer::Popups));
    panel.SetRankPopup(user(), Rank_RaidStage);
    AwaitReplies();
    // The list of tiers stays hidden until its category is tapped, and the other category hides it
    // again.
    EXPECT_FALSE(screen.IsVisible("rankRewardPopupRoot"));
    screen.Tap("rankRewardCategory1");
    AwaitReplies();
    ASSERT_TRUE(screen.IsVisible("rankRewardPopupRoot"));
    const auto tier = [this](int index, std::string_view part) {
        return Format("rankRewardList/RankRewardView[{0}]/{1}", index, part);
    };
    EXPECT_EQ(screen.TextOf(tier(0, "rankNumberText")), "1st");
    EXPECT_TRUE(screen.IsVisible(tier(0, "rankBgImage")));
    // A tier that covers several ranks shows them as a range, and only the first tier here has the
    // background image.
    EXPECT_EQ(screen.TextOf(tier(1, "rankNumberText")), "2–3");
    EXPECT_FALSE(screen.IsVisible(tier(1, "rankBgImage")));
    EXPECT_EQ(screen.TextOf(tier(0, "rewardValue0")), "1,500");
    EXPECT_TRUE(screen.IsVisible(tier(0, "varnokTitleRoot")));
    EXPECT_FALSE(screen.IsVisible(tier(0, "rewardRoot2"))); // The title takes no slot.
    EXPECT_FALSE(screen.IsVisible(tier(3, "varnokTitleRoot")));
    EXPECT_TRUE(screen.IsVisible(tier(4, "rankNumberText")));
    // Index 4 is the last tier, so the panel lists five.
    EXPECT_FALSE(screen.IsVisible(tier(5, "rankNumberText")));
    EXPECT_EQ(screen.TextOf("allRewardView/rankNumberText"), "Everyone Ranked");

    screen.Tap("rankRewardCategory0");
    AwaitReplies();
    EXPECT_FALSE(screen.IsVisible("rankRewardPopupRoot"));
}

TEST(RankLines, MedalsGoToTheTopTenAndScoresReadBackByBoard) {
    const struct {
        // Ranks 7 and 10 share the sixth medal. Rank 11 is past the last medal, and 0 and -1 are
        // no ranks at all.
        int rank;
        std::string medal;
    } medals[] = {{1, "Rank1"},      {5, "Rank5"},     {7, "Rank6"},     {10, "Rank6"},
                  {11, "NoneImage"}, {0, "NoneImage"}, {-1, "NoneImage"}};
    for (const auto& [rank, medal] : medals) {
        EXPECT_EQ(RankLines::MedalOf(rank), medal) << rank;
    }
    // A rift entry at 1000 is empty although its score is not zero, whereas 1001 is a real result.
    // A raid entry is empty at 0.
    EXPECT_TRUE(RankLines::IsEmpty(Rank_RiftStage, {"Jun", 1000, -1}));
    EXPECT_TRUE(RankLines::IsEmpty(Rank_RiftHardStage, {"", 0, 0}));
    EXPECT_FALSE(RankLines::IsEmpty(Rank_RiftStage, {"Jun", 1001, 4}));
    EXPECT_TRUE(RankLines::IsEmpty(Rank_RaidStage, {"Jun", 0, -1}));
    EXPECT_FALSE(RankLines::IsEmpty(Rank_RaidStage, {"Jun", 100'000, 9}));
}

} // namespace
} // namespace varnok
