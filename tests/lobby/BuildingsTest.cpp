/*
 * Follows the upgrade of a lobby building from its countdown to the tap that completes it, using
 * the force and buff buttons. Each test writes an end time into the player's data before the
 * overlay is built, then lets frames pass or moves the clock, and judges by the mark, the popup on
 * top and the level. The level rises at the tap and not when the time runs out.
 */
#include "tests/lobby/OverlayFixture.h"

namespace varnok {
namespace {

class LobbyBuildings : public OverlayFixture {
protected:
    static constexpr int kStepWithAllOpen = 12;

    static ForceStatData& force() { return user().dicForceStatDatas.At(101); }

    static std::string TopPopup() {
        const CPopupBase* top = CPopupManager::Instance().GetPopup();
        return top ? top->Name() : "";
    }

    static void UpgradeForceFor(double seconds) {
        force().isActivating = true;
        force().upgradeEndTime = Now().AddSeconds(seconds);
    }

    static void Reread() {
        LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::None, eSkillType::ForceActiveSkill);
    }
};

TEST_F(LobbyBuildings, AnUpgradeCountsDownAndThenATapCompletesAndSavesIt) {
    UpgradeForceFor(5.7);
    EnterAt(kStepWithAllOpen);
    // The rest of a second is cut off, so 5.7 seconds read as 5.
    EXPECT_EQ(screen.TextOf("forceUpgradeMark/upgradeTimeText"), "00:00:05");
    EXPECT_FALSE(screen.IsVisible("buffUpgradeMark/upgradeTimeText"));
    Tap("forceButton");
    EXPECT_EQ(TopPopup(), "ForceLevelUpgradePopup");
    CPopupManager::Instance().CloseAllPopups();

    // With the half second that the tap took, this makes 5.1 seconds, just past the 5 that were
    // shown.
    Pass(4.6f);
    EXPECT_TRUE(screen.IsVisible("forceUpgradeMark/levelUpgradeCompleteRoot"));
    Tap("forceButton");
    EXPECT_EQ(TopPopup(), "ForceLevelUpInfoPopup");
    EXPECT_FALSE(screen.IsVisible("levelUpgradeCompleteRoot"));
    CPopupManager::Instance().CloseAllPopups();
    Step();

    // Reads the player back, so the level checked next comes from the save and not from memory.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(force().forceLevel, 2);
    EnterAt(kStepWithAllOpen);
    Tap("forceButton");
    EXPECT_EQ(TopPopup(), "ForceCenterPopup");
}

TEST_F(LobbyBuildings, AnUpgradeThatEndedWhileAwayWaitsBehindTheLock) {
    BuffStatData& buff = user().dicBuffStatDatas.At(1000);
    buff.isActivating = true;
    buff.upgradeEndTime = Now().AddSeconds(-3600);
    EnterAt(10);
    EXPECT_EQ(ToastOfTap("buffButton"), "Opens at guide step 11.");
    EXPECT_EQ(buff.buffLevel, 1);

    EnterAt(kStepWithAllOpen);
    Tap("buffButton");
    EXPECT_EQ(TopPopup(), "BuffLevelUpInfoPopup");
    EXPECT_EQ(buff.buffLevel, 2);
}

TEST_F(LobbyBuildings, ACountdownThatWasOvertakenNeverMarksTheBuildingLater) {
    UpgradeForceFor(4);
    EnterAt(kStepWithAllOpen);
    // The clock jumps past the end while the countdown on the screen has run for hardly a frame.
    // The tap then completes the upgrade by the clock.
    SetNow(Now().AddSeconds(60));
    Reread();
    Tap("forceButton");
    EXPECT_EQ(force().forceLevel, 2);
    // Longer than the 4 seconds of the old countdown, which would set its mark here if it were
    // still running.
    Pass(5);
    EXPECT_FALSE(screen.IsVisible("levelUpgradeCompleteRoot"));
}

} // namespace
} // namespace varnok
