/*
 * Checks the guide card in the lobby: which hand points where, what a claim pays and what the
 * go-to button opens. The tests set the step and its progress through the fixture, tap the card or
 * report an event to the guide manager, and then read the hands and the texts. A step moves on
 * when its reward is claimed, not when its goal is reached.
 */
#include "core/define/Numbers.h"
#include "growth/mind/MindCenterPopup.h"
#include "tests/lobby/OverlayFixture.h"

namespace varnok {
namespace {

class LobbyGuide : public OverlayFixture {
protected:
    /// The hands that are shown.
    std::string Hands() const {
        // The ids are joined in a fixed order with nothing between them. A comparison with one id
        // therefore also proves that no other hand is shown, and an empty string means none at
        // all.
        std::string hands;
        for (const std::string id :
             {"guideFingers", "completeGuideFingers", "battleFinger", "mindFinger", "forceFinger"}) {
            hands += screen.IsVisible(id) ? id : "";
        }
        return hands;
    }
};

TEST_F(LobbyGuide, ItPointsAtAStepThenAtItsRewardPaysOnceAndPointsAtTheNext) {
    EnterAt(1);
    const int64_t gold = user().coinData.GetCurrentCoin("Gold");
    EXPECT_EQ(Hands(), "battleFinger");
    EXPECT_EQ(screen.TextOf("guideCountText"), "(0 / 1)");
    // The goal is not reached yet, so this tap must leave the step at 1.
    Tap("completeButton");
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 1);

    CGuideMissionManager::Instance().CheckGuideMission("Field_Stage_Clear", 1);
    EXPECT_EQ(Hands(), "guideFingers");
    EXPECT_EQ(screen.TextOf("guideCountText"), "Complete!");
    EXPECT_FALSE(screen.IsVisible("guideDirectPopupMove"));

    Tap("completeButton");
    // The second tap already falls on step 2, which is unfinished, so the gold rises by 200 and
    // not more.
    Tap("completeButton");
    EXPECT_EQ(Hands(), "mindFinger");
    EXPECT_FALSE(screen.IsVisible("mindButton/lockImage"));
    EXPECT_EQ(screen.TextOf("goldText"), Define::GetThousandCutValue(gold + 200));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 2);
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gold"), gold + 200);
}

TEST_F(LobbyGuide, TheGoToOpensTheBuildingUnderItsStoryAndCountsTheVisit) {
    EnterAt(2);
    Tap("guideDirectPopupMove");
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<MindCenterPopup>());
    // The story lies on top of the building's popup, so the visit has to count while the story
    // still covers it.
    EXPECT_EQ(CPopupManager::Instance().GetPopup()->Name(), "CutScenePopup");
    EXPECT_TRUE(CGuideMissionManager::Instance().IsCompleteGuideMission());
}

TEST_F(LobbyGuide, TheGoToWaitsForARunningUpgrade) {
    user().dicForceStatDatas.At(101).isActivating = true;
    EnterAt(7);
    EXPECT_EQ(ToastOfTap("guideDirectPopupMove"), "A force is being upgraded.");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
}

TEST_F(LobbyGuide, TheHandsEndAtTheClosingStepAndTheCardThenStartsFolded) {
    EnterAt(29, 1);
    Tap("openToggle");
    EXPECT_EQ(Hands(), "completeGuideFingers");

    EnterAt(30, 1);
    EXPECT_EQ(Hands(), "guideFingers");
    Tap("openToggle");
    EXPECT_EQ(Hands(), "");

    EnterAt(31);
    EXPECT_FALSE(screen.IsVisible("guideText"));
    Tap("openToggle");
    // A refresh must not fold the card again once the player has opened it.
    LobbyRefresh::actUpdateGuideMission();
    EXPECT_TRUE(screen.IsVisible("guideText"));
    EXPECT_EQ(Hands(), "");
}

TEST_F(LobbyGuide, EveryStepFitsTheCardAndTheLastClaimTakesItAway) {
    EnterAt(1);
    for (const auto& [number, step] : CDataManager::dicGuideMissionTable) {
        // Fills the step's own goal, so one tap claims it. Each claim must lead to the number one
        // higher, which is the next row of the table, and the loop stops at the first that does
        // not.
        user().guideMissionData.activateCount = step.missionObjectValue;
        LobbyRefresh::actCheckContentsUnlock(false);
        LobbyRefresh::actUpdateGuideMission();
        for (const NodeReport& node : screen.Dump()) {
            EXPECT_FALSE(node.overflows) << node.text;
        }
        screen.Tap("completeButton");
        ASSERT_EQ(user().guideMissionData.guideMissionNumber, number + 1);
    }
    EXPECT_FALSE(screen.IsVisible("GuideMission"));
    EXPECT_EQ(Hands(), "");
}

} // namespace
} // namespace varnok
