/*
 * Plays whole stage battles in simulated time, 60 steps to a second, and checks how they end and
 * what appears on the way. Most tests follow one path: LayOut writes the foes into a stage row,
 * Enter starts the battle from the tables, and Step, StepUntil or Fight drives it on. Table and
 * user changes therefore come before Enter, while changes to the running hero or his status come
 * after it. A second fixture runs through the stages of nine kinds, once with an overwhelming hero
 * and once with a feeble one.
 */
#include <set>

#include "battle/popups/AppearBossDirectionPopup.h"
#include "battle/popups/LevelUpPopup_InGame.h"
#include "battle/popups/ReturnLobbyPopup.h"
#include "core/popups/CommonTextPopup.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "tests/battle/BattleTest.h"
#include "widgets/effects/Gauge.h"

namespace varnok {
namespace {

using enum eStageBattleType;
using testing::ElementsAre;

// Serves both as health that no hero here can wear down and as a blow that fells him at once.
constexpr int64_t kEndless = 1'000'000'000'000'000;

class StageBattle : public BattleTest {
protected:
    // Exact health values and step counts below depend on the random draws, so each test starts
    // from the same seed. A test that compares battles seeds again itself.
    StageBattle() { Seed(1); }

    void RunToFoe() {
        StepUntil([this] { return hero().isAttack; });
    }

    template <class Popup>
    static bool IsOpen() {
        return CPopupManager::Instance().IsOpenPopup<Popup>();
    }
};

TEST_F(StageBattle, ANewHeroWinsTheFirstStageAndGoesFromItsStoryToHisNewLevelToTheResult) {
    // A reference into the shared table, so the battle entered below reads these changes.
    StageTable& row = CDataManager::dicStageTable.At(1);
    row.stageCutSceneId = CDataManager::dicCutSceneTable.begin()->first;
    row.rewardExp = 1000;
    PlayerData expected = user().playerData;
    // Three rewards of 1000. The expected data goes through AddExp as well, so that levels gained
    // on the way compare equal too.
    expected.AddExp(3000);
    Action start;
    Action afterStory;
    // Both hooks only keep the action they are given. The battle then stands still at the banner,
    // and later at the story, until the test calls that action itself.
    StageScene::actOpenStartBanner.Set(*this, [&](auto&, auto&, Action action) { start = action; });
    StageScene::actPlayCutScene.Set(*this, [&](auto&, Action action) { afterStory = action; });

    Enter();
    Step(120);
    EXPECT_TRUE(field().isWaveStop);
    // 120 steps are two seconds: the clock already runs while the wave is held back by the banner.
    EXPECT_EQ(scene().clearTime, 2);
    EXPECT_EQ(Prefs().GetInt("Selected_NormalStage"), 1);

    start();
    StepUntil([&] { return afterStory != nullptr; });
    // The experience is already booked when the story begins, but the popup for the new level
    // waits until the story has ended.
    EXPECT_EQ(user().playerData, expected);
    EXPECT_FALSE(IsOpen<LevelUpPopup_InGame>());
    afterStory();
    EXPECT_TRUE(IsOpen<LevelUpPopup_InGame>());
    EXPECT_EQ(Fight(2), Result::Won);
}

TEST_F(StageBattle, OnceTheBattleIsDecidedTheBackKeyOpensNoMenuBeforeTheResult) {
    LayOut({{5}}).rewardExp = 1000;
    Enter();
    StepUntil([] { return IsOpen<LevelUpPopup_InGame>(); });
    // True means that the key was taken, so nothing else acts on it, although no menu opens.
    EXPECT_TRUE(scene().OnBackButton());
    EXPECT_FALSE(IsOpen<ReturnLobbyPopup>());
    EXPECT_EQ(Fight(2), Result::Won);

    // The values stand for distance, health and damage, in that order. This foe outlives the
    // hero's first blows and kills with one of his own.
    LayOut({{5, 1'000'000, kEndless}});
    Enter();
    StepUntil([this] { return game.isGameOver; });
    EXPECT_TRUE(scene().OnBackButton());
    EXPECT_FALSE(IsOpen<ReturnLobbyPopup>());
    EXPECT_EQ(Fight(1), Result::Lost);
}

TEST_F(StageBattle, AHeroWhoFallsAsHisLastFoeFallsHasLost) {
    LayOut({{.distance = 5, .hp = 1'000'000, .damage = kEndless}});
    Enter();
    // With the whole blow thrown back, the foe's endless damage kills the hero and, reflected, the
    // foe too. The hero's death must outweigh the cleared field.
    game.characterStatus.reflectionRate = 1;
    EXPECT_EQ(Fight(), Result::Lost);
    EXPECT_EQ(hero().currentPlayerInfo.currentHp, 0);
    EXPECT_TRUE(field().GetFirstEnemy().isDead());
}

TEST_F(StageBattle, ABossStageIsLostOnTheLastWholeSecondOfItsLimitAndThePauseDoesNotCount) {
    StageTable& row = LayOut({{.distance = 5, .hp = kEndless}});
    row.stageType = "Boss";
    row.stageClearLimitTime = 9.9f;
    Enter();
    Step(4 * 60);
    scene().OnBackButton();
    // Read once the pause has begun. Unchanged health after 600 more steps shows that the fight
    // stands still, not just the clock.
    const int64_t hp = game.monster->monsterInfo.currentHp;
    Step(10 * 60);
    EXPECT_EQ(game.monster->monsterInfo.currentHp, hp);
    screen.Tap("resumeButton");

    // The limit of 9.9 counts as 9 whole seconds. Four were played before the pause, so five
    // remain, give or take a step. Had the ten paused seconds counted, the battle would be over by
    // now.
    EXPECT_NEAR(StepUntil([this] { return game.isGameOver; }), 5 * 60, 1);
    EXPECT_EQ(Fight(1), Result::Lost);
    EXPECT_FALSE(hero().isDead());
}

TEST_F(StageBattle, TheSameSeedGivesTheSameBattleWhetherOrNotItIsDrawn) {
    LayOut({{5, 9000, 20}, {12, 9000, 20}, {30, 20'000, 20}});
    user().dicPetDatas.At(PetData::KeyPetDusty).isPurchase = true;
    user().dicPetDatas.At(PetData::KeyPetToto).isPurchase = true;
    // Seeds before Enter, so that draws made while the battle is set up repeat as well. The
    // healths are noted before each step, for 20 seconds at most or until no foe is left.
    const auto record = [this](uint64_t seed, bool draws) {
        Seed(seed);
        Enter();
        std::vector<std::pair<int64_t, int64_t>> healths;
        for (int step = 0; step < 1200 && game.monster; ++step, Step()) {
            healths.emplace_back(hero().currentPlayerInfo.currentHp, game.monster->monsterInfo.currentHp);
            if (draws && step % 60 == 0) {
                screen.DrawFrame();
            }
        }
        return healths;
    };
    const auto first = record(7, false);
    EXPECT_EQ(record(7, true), first);
    // Guards the check above: if the seed had no effect, equal records would prove nothing.
    EXPECT_NE(record(8, false), first);
}

TEST_F(StageBattle, FoesComeIntoPlayTileByTile) {
    LayOut({{3}, {6}, {12}, {15}, {20}, {26}, {33}, {38}, {45}});
    Enter();
    std::vector<float> places;
    std::vector<bool> live;
    for (const EnemyBase* enemy : field().liMonsters) {
        places.push_back(enemy->Position().x);
        live.push_back(enemy->IsLive());
    }
    // A tile is 16 wide and a foe's x counts from its tile's centre: 12 becomes 12 - 16 = -4, and
    // 26 becomes 26 - 32 = -6. The ninth foe, at 45, belongs to a fourth tile that is not laid out
    // yet, so he still stands at 0.
    EXPECT_THAT(places, ElementsAre(3, 6, -4, -1, 4, -6, 1, 6, 0));
    // Foes of the first two tiles are live from the start. Those of the third have their places
    // but wait.
    EXPECT_THAT(live, ElementsAre(true, true, true, true, true, false, false, false, false));

    StepUntil([this] { return field().liMonsters[5]->IsLive(); });
    // The tiles have moved on by one, so the ninth foe now has his place: 45 - 48 = -3.
    EXPECT_EQ(field().liMonsters[8]->Position().x, -3);
    EXPECT_FALSE(field().isEndWave);
    StepUntil([this] { return field().isLastMap(); });
    EXPECT_TRUE(field().isEndWave);
    EXPECT_EQ(Fight(), Result::Won);
}

TEST_F(StageBattle, AStageEndsWhoseLastFoeFallsBeforeTheTilesHaveTurned) {
    // Both foes stand on the first tile, so the win must not depend on the last tile having come
    // up.
    LayOut({{3}, {6}});
    Enter();
    EXPECT_EQ(Fight(), Result::Won);
    EXPECT_FALSE(field().isEndWave);
}

TEST_F(StageBattle, ALoneFoeBeyondTheRightTileIsLaidOutLaterAndEndsTheStage) {
    LayOut({{30}});
    Enter();
    EXPECT_FALSE(field().isEndWave);
    // Nobody is live at the start, as 30 lies on the third tile. An empty field must not pass for
    // a cleared stage.
    EXPECT_FALSE(field().liMonsters[0]->IsLive());
    EXPECT_EQ(Fight(), Result::Won);
    EXPECT_TRUE(field().isEndWave);
}

TEST_F(StageBattle, AForceCannotKillBeforeItsClosingBlowAndLeavesTheAttackAsItWas) {
    // The second foe keeps the battle going after the first has died, so the hero's state can
    // still be read.
    LayOut({{5}, {30}});
    Enter();
    RunToFoe();
    // Held by reference, because game.monster may point to another foe once this one is dead.
    EnemyBase& foe = *game.monster;
    const float attack = game.characterStatus.attack;
    game.characterStatus.attackSpeed = 1;
    // The first argument multiplies the attack and the third is the mana taken, as the two checks
    // below show.
    game.EnableActiveSkill(4, 3, 30, "Rock", "Tiger Fang");
    EXPECT_EQ(game.characterStatus.attack, attack * 4);
    EXPECT_EQ(game.GetCurrentMp(), hero().currentPlayerInfo.startMp - 30);

    // One swing at speed 3 that has had a step at speed 2, two at speed 5, and 0.4 of a fourth: 49 steps.
    Step(47);
    // Blows before the closing one stop at 1 health, however strong they are.
    EXPECT_EQ(foe.monsterInfo.currentHp, 1);
    Step(2);
    EXPECT_TRUE(foe.isDead());
    EXPECT_FALSE(hero().isActiveSkillAttacking);
    EXPECT_EQ(game.characterStatus.attack, attack);
    EXPECT_EQ(hero().currentPlayerInfo.attribute, "Rock");
}

TEST_F(StageBattle, AJumpRunIsPaidOnceAndOneWithoutManaOrATierIsARun) {
    // The 2 counts foes from one, while indexInStage counts from zero: both mean the foe at 25.
    LayOut({{5}, {25, kEndless}}).liFlyMoveWaveMonsterIndexs = {2};
    const std::string lackOfMana = CDataManager::GetStrExTableLocale(106);
    bool told = false;
    // Fights until the second foe is hurt and tells whether the hero jumped, which shows in the
    // camera drawing back beyond its default size. Both flags gather over all steps, since camera
    // and message may be back to normal by the end. The index must be checked too, because the
    // first foe's health is below kEndless from the start.
    const auto jumps = [&] {
        bool jumped = false;
        told = false;
        StepUntil([&] {
            jumped |= game.mainCamera->Size() > CGameManager::defaultCameraSize;
            told |= std::ranges::count(CommonTextPopup::Instances(), lackOfMana, &CommonTextPopup::text) > 0;
            return game.monster->monsterInfo.currentHp < kEndless && game.monster->indexInStage == 1;
        });
        Step(20);
        EXPECT_EQ(game.mainCamera->Size(), CGameManager::defaultCameraSize);
        EXPECT_FALSE(screen.IsVisible("PreviewWaveAttribute"));
        return jumped;
    };
    Enter();
    EXPECT_TRUE(jumps());
    EXPECT_FALSE(told);
    // The foes stand 25 - 5 = 20 apart, and the price per unit is taken for that way once.
    EXPECT_EQ(game.GetCurrentMp(), hero().currentPlayerInfo.startMp - 20 * hero().flyMoveTable->consumeMp);

    Enter();
    hero().currentPlayerInfo.currentMp = 19;
    EXPECT_FALSE(hero().HasJumpRunMp(20));
    EXPECT_TRUE(CommonTextPopup::Instances().empty()) << "the answer alone tells no one";
    EXPECT_FALSE(jumps());
    EXPECT_TRUE(told);

    CDataManager::dicFlyMoveTable = {};
    Enter();
    EXPECT_FALSE(jumps());
    EXPECT_FALSE(told) << "without a tier there is no jump-run to lack mana for";
}

TEST_F(StageBattle, AWantedResultDoesNotOpenOverTheBossAnnouncementAndARiftResultWaitsForIt) {
    LayOut({{5}, {7}}, CDataManager::dicWantedStageTable.At(1)).stageType = "Boss";
    LayOut({{5}, {7}}, CDataManager::dicRiftStageTable.At(1)).stageType = "Boss";
    CDataManager::dicWantedStageTable.At(1).stageClearLimitTime = 60;
    CDataManager::dicRiftStageTable.At(1).stageClearLimitTime = 60;
    for (const eStageBattleType type : {WantedStage, RiftStage}) {
        Enter(type, 1);
        StepUntil([this] { return !game.monster; });
        ASSERT_TRUE(IsOpen<AppearBossDirectionPopup>());
        Step();
        // The wanted stage has its result one step after the announcement was seen open. The rift
        // stage has none yet and gives it only in the fight that follows.
        EXPECT_EQ(result, type == WantedStage ? Result::Won : Result::None);
        EXPECT_EQ(Fight(3), Result::Won);
        EXPECT_FALSE(IsOpen<AppearBossDirectionPopup>());
    }
}

TEST_F(StageBattle, PetsFightOnceTheirStageIsReachedAndTheBirdNeverStacksHerBuffs) {
    LayOut({{5, kEndless}});
    Enter();
    EXPECT_FALSE(scene().petManager.petWhiteTiger.IsActiveSelf());

    user().stageData.normalPossibleStage = 1000;
    PetSkillTypes& bird = CDataManager::dicPetTable.At(PetData::KeyPetToto).front().petSkillTypes;
    bird.liPetSkillValues = {15, 100, 0};
    bird.liPetSkillCooldowns = {10, 0, 0};
    Enter();
    EXPECT_FALSE(scene().petManager.petNineTailedFox.IsActiveSelf());
    // With no attack of the hero's own, any health the foe loses was taken by the pets.
    game.characterStatus.attack = game.characterStatus.rewardBuffAddAttack = 0;
    const CharacterStatus before = game.attackPetUseStatus;
    Step(25 * 60);
    EXPECT_LT(game.monster->monsterInfo.currentHp, kEndless);
    // The value 100 is a percentage, so one buff doubles the attack. In 25 seconds a cooldown of
    // 10 lets her cast again, and a stacked buff would show as more than double.
    EXPECT_EQ(game.attackPetUseStatus.attack, before.attack * 2);
    EXPECT_FLOAT_EQ(game.characterStatus.criticalRate, before.criticalRate + 20);
}

TEST_F(StageBattle, HealthIsCountedInLines) {
    LayOut({{20, 1000}}).liEnemyHpLines = {4};
    Enter();
    EnemyBase& foe = *game.monster;
    // Four lines of 1000 health are 250 each. After 400 there are 600 left: two full lines and 0.4
    // of the third. At 500 the third line is still counted, but empty, and at zero health one
    // empty line remains.
    for (const auto& [blow, lines, fill] : {std::tuple{400, 3, 0.4f}, {100, 3, 0.0f}, {9999, 1, 0.0f}}) {
        foe.Attacked(blow, {}, false, eAttackObjectType::Player);
        EXPECT_EQ(foe.GetRemainHpLine(), lines);
        EXPECT_FLOAT_EQ(foe.GetMonsterHpFillAmount(), fill);
    }
}

TEST_F(StageBattle, AFullPoolOfNumbersDropsTheNextUntilOneHasRisen) {
    Enter();
    DamageText& numbers = hero().damageText;
    const auto show = [&](int64_t value) { numbers.SetDamageText(hero(), value, true, eAttackObjectType::Player); };
    // The bound is included, so this shows one number more than the pool holds. The eight slots
    // take 1000 to 1007, and 1008 is dropped without replacing an older one.
    for (int value = 1000; value <= 1000 + DamageText::kPoolSize; ++value) {
        show(value);
    }
    EXPECT_EQ(numbers.damageTexts.Slots().front()->prefix.Text(), "Critical");
    EXPECT_EQ(numbers.damageTexts.Slots().front()->Text(), "1,000");
    EXPECT_EQ(numbers.damageTexts.Slots().back()->Text(), "1,007");
    Step(49);
    show(5);
    // The first number has risen and freed its slot, which the next one takes.
    EXPECT_EQ(numbers.damageTexts.Slots().front()->Text(), "5");
}

TEST_F(StageBattle, NoFoesNumberPopsUpOnHisHealthBarHoweverTallHeIs) {
    // About half the height of a critical number where it pops up, in world units.
    constexpr float kHalfCritical = 0.4f;
    std::set<std::string> seen;
    for (const auto& [enemyId, enemy] : CDataManager::dicEnemyTable) {
        // Foes that share a picture share its height, so one of them is enough.
        if (!seen.insert(enemy.resourceName).second) {
            continue;
        }
        SCOPED_TRACE(enemy.resourceName);
        LayOut({{20}}).liEnemyIds = {enemyId};
        Enter();
        EnemyBase& foe = field().GetFirstEnemy();
        const float bar = foe.FindChild<Gauge>()->WorldPosition().y;
        DamageText& numbers = foe.enemyCommon.damageText;
        for (int index = 0; index < 4; ++index) {
            numbers.SetDamageText(foe, 1000, true, eAttackObjectType::Player);
        }
        for (const DamageNumber* number : numbers.damageTexts.Slots()) {
            // Four numbers do not fill the pool, and slots not in use have no place worth
            // checking.
            if (number->IsActiveSelf()) {
                EXPECT_GT(std::abs(number->WorldPosition().y - bar), kHalfCritical);
            }
        }
    }
}

class EveryStage : public BattleTest, public testing::WithParamInterface<eStageBattleType> {};

TEST_P(EveryStage, IsWonByTheFastestOfHeroesAndLostByAFeebleOne) {
    for (const int stageId : StageKindOf(GetParam()).StageIds()) {
        SCOPED_TRACE(stageId);
        Enter(GetParam(), stageId);
        // The bonus is set after Enter and is far above any health, so foes fall as fast as the
        // hero can reach and strike them.
        game.characterStatus.rewardBuffAddAttack = kEndless * 100.0f;
        game.characterStatus.attackSpeed = 84;
        game.characterStatus.moveSpeed = 40;
        StepUntil([this] { return game.isGameFinish; });

        Enter(GetParam(), stageId);
        game.characterStatus.rewardBuffAddAttack = 0;
        game.characterStatus.moveSpeed = 40;
        hero().currentPlayerInfo.currentHp = 1;
        // ASSERT leaves the test at the first stage that fails, and the trace above names it.
        ASSERT_EQ(Fight(), Result::Lost);
    }
}

// The last argument names each case after its stage kind instead of a number. DPSTestStage is
// absent because it ends as lost when its time is up, which the next test covers.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryStage,
                         testing::Values(NormalStage, HardStage, DailyWeaponStage, RiftStage, WantedStage, ThiefStage,
                                         RiftHardStage, TripStage, PrisonStage),
                         [](const auto& info) { return std::string(ToName(info.param)); });

TEST_F(StageBattle, TheDamageTestEndsAfterFiveMinutes) {
    Enter(DPSTestStage);
    EXPECT_EQ(Fight(301), Result::Lost);
    EXPECT_EQ(scene().clearTime, 300);
}

} // namespace
} // namespace varnok
