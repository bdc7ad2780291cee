/*
 * Plays the real stage scene through its buttons and checks what the fight does in answer. The
 * fixture prepares user and stage table before Enter loads them into a scene, and adjusts the hero
 * afterwards. Tests then alternate taps with steps, since the game moves on only while it is
 * stepped.
 */
#include "tests/battle/BattleTest.h"

namespace varnok {
namespace {

constexpr int kSecond = kStepsPerSecond;

/// A hero with his first force and the attack buff, before a foe that outlasts the test and hardly hurts.
class BattleByTaps : public BattleTest {
protected:
    BattleByTaps() {
        CDataManager::SetNickName("Wandering Crane");
        user().playerData.level = 5;
        user().dicBuffStatDatas.At(1000).isEquipment = true;
        // LayOut gives each foe a single health line, so the three lines are set on the row that
        // it returns, still before Enter.
        LayOut({{.distance = 20, .hp = 1'000'000}}).liEnemyHpLines = {3};
        Enter();
        hero().currentPlayerInfo.startMp = hero().currentPlayerInfo.currentMp = 5000;
    }

    int64_t FoeHealth() const { return game.monster->monsterInfo.currentHp; }
    // Until the hero attacks he is on the road, where a force can't be cast.
    void Engage() {
        StepUntil([this] { return hero().isAttack; });
    }
};

TEST_F(BattleByTaps, TheBuffWorksOnTheRoadAndEndsButAForceWaitsForAFoe) {
    const float attack = game.characterStatus.rewardBuffAddAttack;
    screen.Tap("forceSkill0/skillButton");
    screen.Tap("buffSkill/skillButton");
    EXPECT_FALSE(hero().isActiveSkillAttacking);
    EXPECT_GT(game.characterStatus.rewardBuffAddAttack, attack);

    Engage();
    screen.Tap("forceSkill0/skillButton");
    EXPECT_TRUE(hero().isActiveSkillAttacking);
    Step(15);
    Inspect("battle");
    StepUntil([this] { return !screen.IsVisible("dynamicBuff0"); });
    // The icon is gone by now, and the extra second leaves time for the effect to be taken back.
    Step(kSecond);
    EXPECT_FLOAT_EQ(game.characterStatus.rewardBuffAddAttack, attack);
    EXPECT_LT(hero().currentPlayerInfo.currentMp, 5000);
}

TEST_F(BattleByTaps, AutoBattleCastsAgainAndAgainAndStaysOnForTheNextStage) {
    screen.Tap("autoButton");
    for (int cast = 0; cast < 2; ++cast) {
        StepUntil([this] { return hero().isActiveSkillAttacking; });
        // Without this wait the next pass would find the same cast still running and count it
        // twice.
        StepUntil([this] { return !hero().isActiveSkillAttacking; });
    }
    // Switches off the current state, so the check below passes only if the new stage switches it
    // on again.
    BattleSelection::Instance().SetAutoBattle(false);
    Enter();
    EXPECT_TRUE(BattleSelection::Instance().isAutoBattleState);
}

TEST_F(BattleByTaps, TheMenuStopsTheFightAndRestartsOrLeavesIt) {
    bool isInLobby = false;
    engine.RegisterScene(ToDesc(eScene::LobbyScene), [&] { isInLobby = true; });
    Engage();
    Step(2 * kSecond);
    screen.Tap("returnButton");
    const int64_t health = FoeHealth();
    Step(5 * kSecond);
    EXPECT_EQ(FoeHealth(), health);
    screen.Tap("resumeButton");
    StepUntil([&] { return FoeHealth() < health; }, 2);

    screen.Tap("returnButton");
    screen.Tap("restartButton");
    // The monster can be null while the scene reloads, so it is tested first. Full health tells
    // the new fight from the old one.
    StepUntil([this] { return game.monster && FoeHealth() == 1'000'000; }, 3);
    Step(kSecond);
    screen.Tap("returnButton");
    screen.Tap("returnLobbyButton");
    StepUntil([&] { return isInLobby; }, 2);
    // The menu had stopped the fight, and a scale left at 0 would hold the next scene still.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(BattleByTaps, TheFightGoesOnUnderTheScreenSaverWhichOutlastsTheStage) {
    screen.Tap("screenSaverButton");
    Step(11 * kSecond);
    EXPECT_LT(FoeHealth(), 1'000'000);

    Enter();
    EXPECT_TRUE(screen.IsVisible("burnInOnPanel"));
    // An upward swipe of 270 is long enough to dismiss the saver.
    screen.Drag({640, 570}, {640, 300});
    Step(kSecond);
    screen.Tap("returnButton");
}

} // namespace

} // namespace varnok
