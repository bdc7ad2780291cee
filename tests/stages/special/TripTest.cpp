/*
 * Plays the trip mode through its popups, from the chapters to a stop, its battle and the result,
 * and compares the screen with the player's progress. The fixture gives the player the chart's
 * highest level, and each test sets the next stop before it opens the trip, because the popups are
 * filled from the player at that moment. Stops count from 1, while the slots on the screen count
 * from 0.
 */
#include "rules/stages/Trips.h"
#include "stages/entry/StageLooks.h"
#include "stages/trip/Battle_TripStage.h"
#include "tests/stages/StageFlowTest.h"

namespace varnok {
namespace {

class Trip : public StageFlowTest {
protected:
    Trip() {
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user().userFirstActionData.isFirstStageClear = true;
        user().playerData.level = CDataManager::dicLevelTable.Count();
    }

    static int& Next() { return user().stageData.tripPossibleStage; }
    static int Stops() { return static_cast<int>(CDataManager::dicTripStageTable.Count()); }

    void OpenTrip() {
        VisitLobby();
        lobbyVisits = 0;
        OpenPopup<Battle_TripStage>().SetBattle_TripStage(user());
        Step();
    }

    void OpenChapter(int slot) {
        screen.Tap(Format("TripChapter[{0}]/chapterButton", slot));
        Step();
    }

    /// "C" for a cleared slot, "L" for a locked one and "." for the current one.
    std::string Marks(std::string_view kind, int count) {
        std::string marks;
        for (int slot = 0; slot < count; ++slot) {
            const std::string path = Format("{0}[{1}]/", kind, slot);
            // A visible clearObj wins over lockObj, so a slot that showed both would read as "C".
            marks += screen.IsVisible(path + "clearObj") ? 'C' : screen.IsVisible(path + "lockObj") ? 'L' : '.';
        }
        return marks;
    }
};

TEST_F(Trip, TheChapterOfTheNextStopIsCurrentAndOnlyThatStopOffersABattle) {
    const int perChapter = static_cast<int>(Trips::ChapterRows(1).size());
    ASSERT_EQ(Trips::ChapterCount(), 5);
    Next() = perChapter + 7; // the seventh stop of the second chapter
    OpenTrip();
    EXPECT_EQ(Marks("TripChapter", 5), "C.LLL");

    OpenChapter(1);
    // With ten stops to a chapter, Next() is 17: slots 0 to 5 are the cleared stops 11 to 16, and
    // slot 6 is the current one.
    EXPECT_EQ(Marks("TripStage", perChapter), "CCCCCC.LLL");
    EXPECT_EQ(screen.TextOf("TripStage[6]/stageNumberText"), ToText(Next()));
    EXPECT_EQ(screen.TextOf("stageNameText_Sub"), StageNameOf(CDataManager::dicTripStageTable.At(Next())));
    EXPECT_TRUE(screen.IsVisible("battleStartButton"));
    // Slot 2 is stop 13, already cleared, so choosing it takes the battle button away.
    screen.Tap("TripStage[2]/stageButton");
    EXPECT_FALSE(screen.IsVisible("battleStartButton"));
    CPopupManager::Instance().GetPopup<TripChapterPopup>()->CloseThis();
    Step();

    // Another chapter opens on its first stop, with nothing to fight; a locked one shows every stop locked.
    OpenChapter(0);
    EXPECT_EQ(screen.TextOf("stageNameText_Sub"), StageNameOf(CDataManager::dicTripStageTable.At(1)));
    EXPECT_FALSE(screen.IsVisible("battleStartButton"));
    CPopupManager::Instance().GetPopup<TripChapterPopup>()->CloseThis();
    Step();
    OpenChapter(3);
    EXPECT_EQ(Marks("TripStage", perChapter), std::string(perChapter, 'L'));

    // One past the last stop stands for a finished trip, so no chapter is left as the current one.
    Next() = Stops() + 1;
    OpenTrip();
    EXPECT_EQ(Marks("TripChapter", 5), "CCCCC");
    OpenChapter(4);
    EXPECT_FALSE(screen.IsVisible("battleStartButton"));
}

TEST_F(Trip, AStopIsWonOnceThroughItsChapterAndTheResultOffersNoReplay) {
    Next() = 3;
    // The reward is written into the chart row itself, so the gain of 30 expected below does not
    // depend on the built charts.
    TripStageTable& row = CDataManager::dicTripStageTable.At(3);
    row.rewardType = "Gem";
    row.rewardValue = 30;
    LayOut({{7}}, row);
    const int64_t gems = user().coinData["Gem"];
    OpenTrip();
    OpenChapter(0);
    screen.Tap("battleStartButton");
    AwaitResult();
    EXPECT_TRUE(screen.IsVisible("TripStageClearPopup"));
    EXPECT_FALSE(screen.IsVisible("currentStageButton"));
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(user().coinData["Gem"], gems + 30);
    AwaitLeavingResult();
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "StageData"}));

    // A fresh load shows that the server holds the new stop too, not just the UserData that won
    // it.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Next(), 4);
}

} // namespace
} // namespace varnok
