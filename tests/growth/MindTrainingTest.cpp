/*
 * Buys mind levels through the training popup, and in places straight through MindTraining, then
 * compares the player's levels, the wallet and the requests sent. A purchase changes the player's
 * data at once but writes nothing; the popup's close button sends what has changed. The tests set
 * the training points before the popup opens, tap rows by their path and run frames with Step.
 * Request data has to be read before TakeWrites, which also empties the list.
 */
#include "base/Language.h"
#include "engine/Time.h"
#include "growth/mind/MindCenterPopup.h"
#include "rules/guide/CGuideMissionManager.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

// The first three rows are health (100), defence (200) and attack (300); the fourth, mana, needs health at level 10.
// Attack costs 1 at level 0 and 3 L + 1 from there to level 17; health costs 1, and then 2 L + 1.
const std::string kHealthRow = "MindStatInfo[0]/";
const std::string kAttackRow = "MindStatInfo[2]/";
const std::string kManaRow = "MindStatInfo[3]/";

class MindTrainingTest : public PlayerScreenTest {
protected:
    static MindStatData& Mind(int id) { return user().dicMindStatDatas.At(id); }

    // Passing the current trainingPoint back in opens the popup again without changing the wallet.
    static void Open(int64_t trainingPoints) {
        user().coinData.trainingPoint = trainingPoints;
        OpenPopup<MindCenterPopup>().SetMindCenterPopup();
    }

    void Wait(float seconds) {
        for (int step = 0; step < ToSteps(seconds); ++step) {
            Step();
        }
    }

    CGuideMissionManager& guide = engine.Kept().Add<CGuideMissionManager>();
};

TEST_F(MindTrainingTest, ClosingSavesTheWalletAndTheLevelsWithWhatWasGainedInOneRequest) {
    Open(300);
    screen.Tap(kAttackRow + "x1Button");
    screen.Tap(kHealthRow + "x1Button");
    screen.Tap(kAttackRow + "x1Button");
    // The ten levels bought from 2 to 11 cost 3 L + 1 each, so 3 * 65 + 10 = 205.
    EXPECT_EQ(screen.TextOf(kAttackRow + "x10Button"), "Train x10 | 205");
    screen.Tap(kAttackRow + "x10Button");
    // Only 300 - 1 - 1 - 4 - 205 = 89 points are left, so this tap buys nothing and attack stays
    // at 12.
    screen.Tap(kAttackRow + "x100Button");
    EXPECT_EQ(screen.TextOf(kAttackRow + "nameText"), "Burning Heart (12/5,000)");
    EXPECT_EQ(screen.TextOf(kAttackRow + "passiveValueText"), "36");
    EXPECT_EQ(TakeWrites(), Writes{});

    screen.Tap("closeButton");
    ASSERT_FALSE(requests.empty());
    // An entry holds the levels gained since the last save, the level reached and the cap. Attack
    // comes first because it was bought first.
    EXPECT_EQ(requests.back().data["gain_data"], R"({"300":"[12,12,5000]","100":"[1,1,5000]"})");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData MindStatData"}));

    // The load replaces the data in memory, so the checks below read what was really saved.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Mind(300).mindLevel, 12);
    EXPECT_EQ(user().coinData.trainingPoint, 300 - 1 - 1 - 4 - 205);
}

TEST_F(MindTrainingTest, LevelsBoughtOnAScreenThatWasLeftWithoutItsCloseAreSentWithTheNextSave) {
    Open(300);
    screen.Tap(kAttackRow + "x1Button");
    // This bypasses the close button, so the gained level stays pending and no request goes out.
    CPopupManager::Instance().CloseAllPopups();
    Step();
    EXPECT_EQ(TakeWrites(), Writes{});

    Open(user().coinData.trainingPoint);
    screen.Tap(kHealthRow + "x1Button");
    screen.Tap("closeButton");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().data["gain_data"], R"({"300":"[1,1,5000]","100":"[1,1,5000]"})");
    Wait(1);

    // A load takes the levels back from the server, and with them what they gained.
    Open(user().coinData.trainingPoint);
    screen.Tap(kAttackRow + "x1Button");
    CPopupManager::Instance().CloseAllPopups();
    Step();
    ASSERT_TRUE(LoadTable("MindStatData"));
    Open(user().coinData.trainingPoint);
    screen.Tap(kHealthRow + "x1Button");
    screen.Tap("closeButton");
    // Health was saved at level 1 before and gained one more here, hence a gain of 1 at level 2.
    // The unsaved attack level went with the load and must not be reported.
    EXPECT_EQ(requests.back().data["gain_data"], R"({"100":"[1,2,5000]"})");
}

TEST_F(MindTrainingTest, AVisitWithoutAPurchaseSavesNothing) {
    Open(0);
    screen.Tap(kAttackRow + "x1Button");
    screen.Tap(kAttackRow + "x1Button");
    // Two purchases would bring out the larger steps, but taps that buy nothing do not count.
    EXPECT_FALSE(screen.IsVisible("x10Button"));
    screen.Tap("closeButton");
    EXPECT_EQ(TakeWrites(), Writes{});
}

TEST_F(MindTrainingTest, LevelsAreSavedEvenIfSomethingElseHasSavedTheWallet) {
    Open(10);
    screen.Tap(kAttackRow + "x1Button");
    // Saves the wallet alone, so closing has just the levels left to send, as a plain update
    // instead of a batch.
    user().SetCoinData(true);
    TakeWrites();
    screen.Tap("closeButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE MindStatData"});
}

TEST_F(MindTrainingTest, TenLevelsNeedTheirFullPriceButOnlyThoseBelowTheCapAreCharged) {
    CDataManager::dicMindTable.At(300).maxTraningCount = 6;
    Mind(300).mindLevel = 2;
    MindTraining training;
    user().coinData.trainingPoint = 204;
    // The cap leaves room for four levels, yet the check asks the price of ten, 205, so 204 points
    // are refused.
    EXPECT_FALSE(training.Train(Mind(300), 10));

    user().coinData.trainingPoint = 205;
    EXPECT_TRUE(training.Train(Mind(300), 10));
    EXPECT_FALSE(training.Train(Mind(300), 1));
    EXPECT_EQ(Mind(300).mindLevel, 6);
    // Levels 2 to 5 are charged, 46 points in all, which leaves 159.
    EXPECT_EQ(user().coinData.trainingPoint, 205 - (7 + 10 + 13 + 16));

    Open(1000);
    EXPECT_TRUE(screen.IsVisible(kAttackRow + "upgradeMaxRoot"));
    EXPECT_FALSE(screen.IsVisible(kAttackRow + "x1Button"));
}

TEST_F(MindTrainingTest, ALockedStatCannotBeTrainedUntilAnotherRowOpensIt) {
    Mind(100).mindLevel = 9;
    Open(1000);
    EXPECT_FALSE(MindTraining().Train(Mind(400), 1));
    EXPECT_EQ(screen.TextOf(kManaRow + "unlockRoot"), "Needs Deep Roots Lv. 10");

    // Health goes from 9 to 10, which opens the mana row in the popup already on screen.
    screen.Tap(kHealthRow + "x1Button");
    screen.Tap(kManaRow + "x1Button");
    EXPECT_EQ(Mind(400).mindLevel, 1);
}

TEST_F(MindTrainingTest, TheGuidesThirdStepAllowsOnlyAttackAndEndsAtItsFifthLevel) {
    user().guideMissionData.guideMissionNumber = 3;
    Mind(300).mindLevel = 3;
    Open(1000);
    screen.Tap(kHealthRow + "x1Button");
    EXPECT_EQ(Mind(100).mindLevel, 0);

    // Attack starts at 3, so this tap reaches 4 and the next one 5, where the mission completes.
    screen.Tap(kAttackRow + "x1Button");
    EXPECT_FALSE(guide.IsCompleteGuideMission());
    screen.Tap(kAttackRow + "x1Button");
    EXPECT_TRUE(guide.IsCompleteGuideMission());
}

TEST_F(MindTrainingTest, TheLargerStepsStayUntilTwoSecondsAfterTheLastPurchase) {
    Open(1000);
    screen.Tap(kAttackRow + "x1Button");
    Wait(5);
    EXPECT_FALSE(screen.IsVisible("x10Button"));
    // The first purchase did not show the larger steps, but it still counts after five seconds, so
    // the next one brings them out. The second pass shows that a purchase starts the two seconds
    // anew.
    for (int press = 0; press < 2; ++press) {
        screen.Tap(kAttackRow + "x1Button");
        Wait(1.9f);
        EXPECT_TRUE(screen.IsVisible("x10Button"));
    }
    // Now 2.1 s have passed since the last purchase. The steps are gone and the count starts over,
    // so one more purchase does not bring them back.
    Wait(0.2f);
    screen.Tap(kAttackRow + "x1Button");
    EXPECT_FALSE(screen.IsVisible("x10Button"));
}

TEST_F(MindTrainingTest, EveryTextFitsInEveryLanguage) {
    Mind(200).mindLevel = 5000;
    Mind(300).mindLevel = 4000;
    for (const LanguageState language : kLanguages) {
        SetCurrentLanguage(language);
        Open(500'000'000);
        // Two purchases bring out the larger steps, so their texts are on screen for the
        // inspection too.
        screen.Tap(kAttackRow + "x1Button");
        screen.Tap(kAttackRow + "x1Button");
        Inspect("mind-" + std::string(LanguageCode(language)));
        screen.Tap("closeButton");
        Step();
    }
}

} // namespace
} // namespace varnok
