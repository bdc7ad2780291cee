/*
 * Starts one timed force upgrade in the fixture's constructor and ends it in four ways: by
 * waiting, by closing the game, by gems and by a video. The tests then share one helper, which
 * expects the level-up popup and checks the saved result.
 */
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

/// The first force has all its steps, and its upgrade of 20 seconds has just been started by taps.
class RunningUpgrade : public PlayTest {
protected:
    RunningUpgrade() {
        EnterAs([](UserData& user) {
            user.guideMissionData.guideMissionNumber = 12;
            user.coinData.gold = 200;
            user.coinData.gem = 10;
            user.dicForceStatDatas.At(101).forceStep = 20;
        });
        game.TapWhenReady("forceButton");
        game.TapWhenReady("ForceStatInfo[0]/upgradeButton");
        game.TapWhenReady("trainingButton");
    }

    void ExpectLevelTwoForGood() {
        game.Until("ForceLevelUpInfoPopup/okButton");
        game.Expect("ForceLevelUpInfoPopup/levelText", "Lv. 2");
        // The relaunch makes the level and the cleared isActivating flag come from saved data, not
        // from memory.
        game.Relaunch();
        game.Enter();
        EXPECT_EQ(user().dicForceStatDatas.At(101).forceLevel, 2);
        EXPECT_FALSE(user().dicForceStatDatas.At(101).isActivating);
    }
};

TEST_F(RunningUpgrade, EndsByWaiting) {
    game.TapWhenReady("forceButton");
    // One second more than the upgrade's 20, so it is over when the button is tapped.
    game.Wait(21);
    game.Tap("forceButton");
    ExpectLevelTwoForGood();
}

TEST_F(RunningUpgrade, EndsWhileTheGameIsClosed) {
    // The 30 seconds away outlast the upgrade, so it is already finished on return.
    game.Relaunch(30);
    game.Enter();
    game.TapWhenReady("forceButton");
    ExpectLevelTwoForGood();
}

TEST_F(RunningUpgrade, EndsByGems) {
    game.TapWhenReady("forceButton");
    game.TapWhenReady("gemButton");
    game.TapWhenReady("ReconfirmTextPopup/okButton");
    ExpectLevelTwoForGood();
    // Two of the ten gems from the fixture were spent.
    EXPECT_EQ(user().coinData.gem, 8);
}

TEST_F(RunningUpgrade, EndsByAVideo) {
    game.TapWhenReady("forceButton");
    game.TapWhenReady("videoButton");
    game.TapWhenReady("forceButton", 8);
    ExpectLevelTwoForGood();
}

} // namespace
} // namespace varnok
