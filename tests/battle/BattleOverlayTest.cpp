/*
 * Feeds the battle's interface the values that a fight would report and reads the answer from the
 * screen as text, visibility or colour. ShowOverlay builds the interface anew, so a test changes
 * the user or the selection first and calls it afterwards. User, selection and preferences outlive
 * the interface, which lets a test check what the next stage remembers.
 */
#include "tests/battle/OverlayTest.h"

namespace varnok {
namespace {

// Long enough for the bar to come to rest after a hit.
constexpr int kDrainSteps = 14;

class BattleOverlay : public OverlayTest {
protected:
    /// The colour of the enemy's bar at that share of its length, by the strongest channels of the lines' colours.
    std::string LineAt(float share) {
        const Rect bar = screen.BoundsOf("monsterHpFillAmount_Front");
        const Color color = screen.ColorAt({bar.position.x + bar.size.x * share, bar.Centre().y});
        // Little red means the bare background. Otherwise green decides: with red at 250, a green
        // of 20 is pink, 130 is orange, and 210 is yellow, being above 200.
        if (color.r < 80) {
            return "empty";
        }
        return color.g < 40 ? "pink" : color.g > color.r * 0.8 ? "yellow" : "orange";
    }

    // Passing fewer steps than the default leaves the bar in motion, so that the next call arrives
    // in the middle of it.
    void Hit(EnemyHealth health, int steps = kDrainSteps) {
        Ui_Game_TopViewer::actUpdateMonsterHp(health);
        Step(steps);
    }
};

TEST_F(BattleOverlay, TheEnemysLinesDrainInTurnAndTheLastIsAlwaysPink) {
    ShowOverlay();
    EXPECT_FALSE(screen.IsVisible("monsterNameText"));
    Ui_Game_TopViewer::actSetMonsterHp("Bandit", 3);
    // With 100 health to a line, 250 is two full lines and half of the third. The yellow third
    // line ends at 0.5, and the orange second shows beyond it.
    Hit({.currentHp = 250, .remainHpLine = 3, .fill = 0.5f});
    EXPECT_EQ(LineAt(0.25f) + " " + LineAt(0.75f), "yellow orange");

    // Three hits during one break still move the colour by one.
    Hit({.currentHp = 190, .remainHpLine = 2, .fill = 0.9f}, 2);
    Hit({.currentHp = 170, .remainHpLine = 2, .fill = 0.7f}, 2);
    Hit({.currentHp = 150, .remainHpLine = 2, .fill = 0.5f});
    EXPECT_EQ(screen.TextOf("monsterHpLineCountText"), "x2");
    EXPECT_EQ(LineAt(0.25f) + " " + LineAt(0.75f), "orange pink");

    // Nothing lies under the last line, so its lost half is empty.
    Hit({.currentHp = 50, .remainHpLine = 1, .fill = 0.5f});
    EXPECT_EQ(LineAt(0.25f) + " " + LineAt(0.75f), "pink empty");
}

TEST_F(BattleOverlay, OnlyADeadEnemyLosesItsBarAndNeverTakesTheNextOnesAlong) {
    ShowOverlay();
    Ui_Game_TopViewer::actSetMonsterHp("Bandit", 2);
    // The fill is 0 but health is left, so the bar must stay. Health decides, not the fill.
    Hit({.currentHp = 100, .remainHpLine = 1, .fill = 0});
    EXPECT_TRUE(screen.IsVisible("monsterNameText"));
    Hit({.currentHp = 0, .remainHpLine = 0, .fill = 0});
    EXPECT_FALSE(screen.IsVisible("monsterNameText"));

    Ui_Game_TopViewer::actSetMonsterHp("Wolf", 1);
    // More damage than health gives a negative figure, which counts as dead too. After 2 steps the
    // bar is still on its way out when the next enemy comes.
    Hit({.currentHp = -5, .remainHpLine = 0, .fill = 0}, 2);
    Ui_Game_TopViewer::actSetMonsterHp("Boar", 3);
    // Gives a removal left over from the Wolf time to strike the Boar's bar.
    Step(60);
    EXPECT_EQ(screen.TextOf("monsterHpLineCountText"), "x3");
    EXPECT_EQ(LineAt(0.9f), "yellow");
}

TEST_F(BattleOverlay, ItShowsManaProgressAndTimeAsTheBattleReportsThem) {
    ShowOverlay();
    EXPECT_EQ(screen.TextOf("hpBar"), "62,000 / 62,000");
    Ui_Game::actUpdateMpStateDirection(2400, 1320, 2400);
    Step(25);
    EXPECT_EQ(screen.TextOf("mpBar"), "1,320 / 2,400");

    // Cut, not rounded, so that 100% doesn't show before the end.
    Ui_Game::actUpdateStageProgressState(0.999f);
    EXPECT_EQ(screen.TextOf("stageProgressText"), "99%");
    overlay->SetStageClearRemianTime(true);
    // 180 - 65 leaves 115 seconds, which is 1:55.
    overlay->UpdateStageClearRemainTime(180, 65);
    EXPECT_EQ(screen.TextOf("stageClearRemainTimeRoot"), "01:55");

    overlay->topViewer->OnClickTestStatus();
    // Changes the fixture's own status without telling the interface, and the open panel has to
    // pick it up within 7 steps.
    status.hp = 70'000;
    Step(7);
    EXPECT_EQ(screen.TextOf("StatusInfo[2]/statusValueText"), "70,000");
}

TEST_F(BattleOverlay, TheRepeatButtonGoesRoundItsModesAndItsHintShowsUntilTheFirstPress) {
    ShowOverlay();
    EXPECT_FALSE(screen.IsVisible("stageRepeatGuideRoot"));
    user().stageData.normalPossibleStage = 3;
    ShowOverlay();
    EXPECT_TRUE(screen.IsVisible("stageRepeatGuideRoot"));

    // The round ends at mode 0, "No Repeat". The hint must still stay away afterwards, so it can't
    // depend on a repeat mode being chosen.
    for (const auto& [mode, caption] : {std::pair{1, "Repeat"}, {2, "Next Stage"}, {0, "No Repeat"}}) {
        screen.Tap("stageRepeatRoot");
        EXPECT_EQ(Prefs().GetInt(PreferenceKey::kNormalStageRepeat), mode);
        EXPECT_EQ(screen.TextOf("repeatTitleText"), caption);
    }
    ShowOverlay();
    EXPECT_FALSE(screen.IsVisible("stageRepeatGuideRoot"));
}

TEST_F(BattleOverlay, BoostsAndRepeatsDependOnTheKindOfStageAndTheLevel) {
    ShowOverlay();
    EXPECT_EQ(screen.TextOf("beginnerBuff0"), "EXP x3");
    EXPECT_EQ(screen.TextOf("beginnerBuff1"), "x4");
    user().playerData.level = 45;
    ShowOverlay();
    EXPECT_FALSE(screen.IsVisible("beginnerBuff0"));
    EXPECT_EQ(screen.TextOf("beginnerBuff2"), "x2");

    selection().stageBattleType = eStageBattleType::RiftStage;
    selection().riftStageBattleCount = 5;
    ShowOverlay();
    // The text is one below the count of 5 that was set.
    EXPECT_EQ(screen.TextOf("dailyStageRepeatCountText"), "4");
    // Fails if either one is visible, so both have to be hidden.
    EXPECT_FALSE(screen.IsVisible("stageRepeatRoot") || screen.IsVisible("beginnerBuff1"));
    Inspect("overlay-rift");

    selection().stageBattleType = eStageBattleType::DPSTestStage;
    ShowOverlay();
    EXPECT_EQ(screen.TextOf("stageNameText"), "Damage Test");
    EXPECT_FALSE(screen.IsVisible("stageRepeatRoot") || screen.IsVisible("dailyStageRepeatRoot"));
}

TEST_F(BattleOverlay, AutoBattleIsRefusedBelowItsLevel) {
    ShowOverlay();
    Inspect("overlay-new");
    screen.Tap("autoButton");
    EXPECT_EQ(screen.TextOf("commonText"), "Auto battle opens at level 2.");
    EXPECT_FALSE(selection().isAutoBattleState);

    user().playerData.level = 2;
    ShowOverlay();
    EXPECT_TRUE(screen.IsVisible("autoBattleGuideFinger/guideFingersTextRoot"));
    // Each press must change both the running state and the saved preference. The second press
    // switches auto battle off again, yet the finger mustn't return.
    for (const bool isOn : {true, false}) {
        screen.Tap("autoButton");
        EXPECT_EQ(selection().isAutoBattleState, isOn);
        EXPECT_EQ(Prefs().GetInt(PreferenceKey::kAutoBattle), isOn ? 1 : 0);
    }
    EXPECT_FALSE(screen.IsVisible("autoBattleGuideFinger/guideFingersTextRoot"));
}

TEST_F(BattleOverlay, ABuffIconCountsGameTimeAndFreesItsPlace) {
    ShowOverlay();
    CDynamicBuffManager& icons = *overlay->dynamicBuffManager;
    icons.SetDynamicBuff(eDynamicBuffType::ActiveBuff, "BuffName_Title_1000", 1);
    for (int extra = 0; extra < 6; ++extra) {
        icons.SetDynamicBuff(eDynamicBuffType::PetBuff, "BuffName_Title_4000", 10, "RedBird");
    }
    // Whole seconds are cut, so 10 seconds read 9 from the start, and the single second of the
    // first icon reads 0.
    EXPECT_EQ(screen.TextOf("dynamicBuff1"), "9");

    engine.SetTimeScale(0);
    // Two seconds of steps at time scale 0 mustn't use up the icon's one second.
    Step(120);
    EXPECT_EQ(screen.TextOf("dynamicBuff0"), "0");
    engine.SetTimeScale(1);
    // One step more than a second, now that game time runs again.
    Step(61);
    EXPECT_FALSE(screen.IsVisible("dynamicBuff0"));
    // The pet icons have time left and keep their places, so the new icon goes into the one set
    // free.
    icons.SetDynamicBuff(eDynamicBuffType::ActiveBuff, "BuffName_Title_2000", 5);
    EXPECT_EQ(screen.TextOf("dynamicBuff0"), "4");
}

} // namespace

} // namespace varnok
