/*
 * Plays two neighbouring steps of the guide, the upgrade of a force and the training after it, by
 * tapping through the lobby. Progress is read from the guide's own number and completion check, so
 * each claim must move the number before the next count begins.
 */
#include "rules/guide/CGuideMissionManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

class GuideChain : public PlayTest {
protected:
    void TrainTheFirstForce(int times) {
        for (int time = 0; time < times; ++time) {
            game.TapWhenReady("ForceStatInfo[0]/x1Button");
        }
    }

    int Step() { return user().guideMissionData.guideMissionNumber; }
    bool StepIsDone() { return CGuideMissionManager::Instance().IsCompleteGuideMission(); }

    // Enter brings the lobby back first, since the guide's button is tapped there.
    void ClaimTheStep() {
        game.Enter();
        game.TapWhenReady("GuideMission/completeButton");
        game.TapWhenReady("GuideMission/completeButton");
    }
};

/// The first force was trained ten times at step 5, half its level. Ten more fill it, and a player upgrades it at once.
TEST_F(GuideChain, FillingTheFirstForceAndUpgradingItAtOnceCountsForTheUpgradeStepAndTheTrainingAfterIt) {
    EnterAs([](UserData& user) {
        user.guideMissionData.guideMissionNumber = 7;
        user.coinData.gold = 300;
        user.coinData.trainingPoint = 2'000;
        user.dicForceStatDatas.At(101).forceStep = 10;
    });
    game.TapWhenReady("forceButton");
    TrainTheFirstForce(10);
    // Ten trainings on top of ten fill the level, yet the step stays open until the upgrade button
    // is tapped.
    EXPECT_FALSE(StepIsDone());
    game.TapWhenReady("ForceStatInfo[0]/upgradeButton");
    game.TapWhenReady("trainingButton");
    EXPECT_TRUE(StepIsDone());

    ClaimTheStep();
    ASSERT_EQ(Step(), 8);
    // The trainings done before the claim must not fill step 8; the ten after the upgrade do.
    EXPECT_FALSE(StepIsDone());
    game.Wait(21);
    game.TapWhenReady("forceButton");
    game.TapWhenReady("ForceLevelUpInfoPopup/okButton");
    game.TapWhenReady("forceButton");
    TrainTheFirstForce(10);
    EXPECT_TRUE(StepIsDone());
}

} // namespace
} // namespace varnok
