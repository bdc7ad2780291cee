/*
 * Runs the raid scene on a test engine at sixty steps a second and checks what the player sees
 * against the live state behind it. A fixture prepares the player, the stage selection and the
 * preferences, and Enter then seeds the random numbers and loads the scene; a test changes the
 * shared tables before that point so that the scene starts with them. Each test steps to a known
 * moment, reads the party, camera, boss or meters from the scene, and compares them with the
 * screen's texts and nodes. The data tables and the battle selection outlive a single scene, so
 * values swapped in for one case have to be put back.
 */
#include <deque>

#include "base/Format.h"
#include "base/Rand.h"
#include "base/RandomSource.h"
#include "battle/popups/AppearBossDirectionPopup.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "raid/RaidScene.h"
#include "rules/preferences/PreferenceKeys.h"
#include "state/BattleSelection.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

// Prepares a full party of four against the first boss at his table health and records every
// result the scene reports. Tests that need other conditions change the player or the tables
// before they call Enter.
class RaidSceneFight : public PlayerScreenTest {
protected:
    struct Ended {
        RaidOutcome outcome;
        RaidMeters meters;
    };

    RaidSceneFight() {
        engine.RegisterScene(ToDesc(eScene::RaidScene), RaidScene::Build);
        // Each report is appended, so the size of ended tells how often the result opened as well
        // as what it held.
        RaidScene::actOpenResult.Set(
            *this, [this](const RaidOutcome& outcome, const RaidMeters& meters, const CharacterStatus&) {
                ended.push_back({outcome, meters});
            });
        user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "Axe", "Spear", "Mace"};
        user().raidData.currentEnemyHp = CDataManager::dicRaidStageTable.At(1).enemyHp;
        BattleSelection::Instance().stageBattleType = eStageBattleType::RaidStage;
        BattleSelection::Instance().currentStage = 1;
        Prefs().SetInt(CSoundManager::kVibrationKey, 1); // The view shakes, as for most players.
    }

    // The shared source is seeded before Rand is refilled from it; the other way round the refill
    // would draw from whatever state an earlier test left, and the same seed would no longer give
    // the same fight. The scene has already had one step when this returns, which matters to tests
    // that count steps exactly. The reference is to the engine's own scene.
    RaidScene& Enter(uint64_t seed) {
        RandomSource::Shared().Seed(seed);
        Rand::Refill(RandomSource::Shared());
        engine.LoadScene(ToDesc(eScene::RaidScene));
        Step();
        return *engine.Scene().FindChild<RaidScene>();
    }

    /// Steps past a running shake, which leaves the camera at rest when it ends; the boss's is three swings of five
    /// steps.
    void SettleCamera(const RaidScene& scene) {
        // The loop gives up after 30 steps, twice the length of a boss's shake, so a shake that
        // never ends fails the assertion below instead of hanging the run.
        for (int step = 0; step < 2 * kShakeThreeSteps && scene.cameraShake.IsShaking(); ++step) {
            Step();
        }
        // A fatal assertion leaves only this helper; the test that called it goes on to its next
        // line.
        ASSERT_FALSE(scene.cameraShake.IsShaking());
    }
    static constexpr int kShakeThreeSteps = 3 * 5;

    /// Steps until the entrance is over and the fight has begun.
    void EnterFight(RaidScene& scene) {
        // The wait has no limit of its own: it relies on the entrance setting isGameStart.
        while (!scene.raidManager.isGameStart) {
            Step();
        }
    }

    std::vector<Ended> ended;
};

/// A boss who cannot hurt the party and lives through the test, and the bird's level 1 set as a case needs it.
class RaidCalmFight : public RaidSceneFight {
protected:
    // Each exchange or copy saves the table's values while the members are initialised. That works
    // because stage is declared before bossBlows, and members are initialised in the order of
    // their declaration, not of this list.
    RaidCalmFight() : bossBlows(std::exchange(stage.liDamageValues, {0, 0, 0})), birdSkills(BirdRow()) {
        // Runs after the base constructor and so replaces the table health it had set.
        user().raidData.currentEnemyHp = 1e15;
        PetData& bird = user().dicPetDatas.At(PetData::KeyPetToto);
        bird.isPurchase = true;
        bird.petLevel = 1;
    }
    // The rows belong to static tables that later tests in the same process read too. Restoring
    // them here also covers a test that stops early at a failed assertion.
    ~RaidCalmFight() override {
        stage.liDamageValues = bossBlows;
        BirdRow() = birdSkills;
    }

    // Gives the row itself, not a copy, so an assignment through it changes the table. Level 1
    // sits at index 0.
    static PetSkillTypes& BirdRow() { return CDataManager::dicPetTable.At(PetData::KeyPetToto).at(0).petSkillTypes; }
    // Duration and cooldown are in seconds, the two chances in percent: 100 makes a roll certain
    // and 0 rules it out. Only the first of the three cooldowns is used by these cases; the others
    // are cleared.
    void SetBird(float duration, float allBuffChance, float resetChance, float cooldown) {
        BirdRow().liPetSkillValues = {duration, allBuffChance, resetChance};
        BirdRow().liPetSkillCooldowns = {cooldown, 0, 0};
    }

    RaidStageTable& stage = CDataManager::dicRaidStageTable.At(1);
    const std::vector<int64_t> bossBlows;
    const PetSkillTypes birdSkills;
};

TEST_F(RaidCalmFight, AnAllBuffASecondInGivesEveryPlaceAllThreeAndTakesThemBackAtItsEnd) {
    // The cooldown of 30 seconds keeps a second cast out of the test, which ends less than five
    // seconds into the fight.
    SetBird(1.5f, 100, 100, 30);
    Prefs().SetInt(PreferenceKey::kAutoBattle, 0); // The followers' forces change their attack; the leader's waits.
    RaidScene& scene = Enter(5);
    EnterFight(scene);
    // Copied by value, because the party's own statuses change under the buff and a reference
    // would compare them with themselves.
    const std::array<CharacterStatus, 4> before = scene.raidManager.party.liCharacterStatuses;
    // The cast falls one second in, at step 60. Fifty steps are 0.83 s, just before it, and the
    // fifteen that follow reach 1.08 s, just after.
    Step(50);
    EXPECT_EQ(scene.raidManager.party.liCharacterStatuses[2].criticalRate, before[2].criticalRate) << "not yet";
    Step(15);
    for (int p = 0; p < 4; ++p) {
        const CharacterStatus& now = scene.raidManager.party.liCharacterStatuses[p];
        EXPECT_FLOAT_EQ(now.criticalRate, before[p].criticalRate + 20) << "position " << p;
        EXPECT_FLOAT_EQ(now.criticalDamage, before[p].criticalDamage + 300) << "position " << p;
        // Every place rolled its reset, and its row says so.
        EXPECT_TRUE(screen.IsVisible("raid_PlayerUiViewer" + std::to_string(p) + "/forceResetRoot")) << p;
    }
    EXPECT_FLOAT_EQ(scene.raidManager.party.liCharacterStatuses[0].attack, before[0].attack * 2);
    Inspect("RaidBirdCast");

    // Now 160 steps, or 2.67 s, into the fight; the buff cast at 1 s has run out at 2.5 s.
    Step(95); // Past the buff's second and a half.
    EXPECT_FLOAT_EQ(scene.raidManager.party.liCharacterStatuses[0].attack, before[0].attack);
    for (int p = 0; p < 4; ++p) {
        const CharacterStatus& now = scene.raidManager.party.liCharacterStatuses[p];
        EXPECT_FLOAT_EQ(now.criticalRate, before[p].criticalRate) << "position " << p;
        EXPECT_FLOAT_EQ(now.criticalDamage, before[p].criticalDamage) << "position " << p;
    }
    // Step 280, or 4.67 s: the word shown from 1 s on is due to go at 4 s.
    Step(120);
    EXPECT_FALSE(screen.IsVisible("raid_PlayerUiViewer1/forceResetRoot")) << "the word goes after three seconds";
}

TEST_F(RaidCalmFight, ACastOnAPlaceWhoseBuffsStillRunTakesTheEarlierBackFirst) {
    // Casts every two seconds, buffs that last five: each cast lands on the last one's.
    SetBird(5, 100, 0, 2);
    Prefs().SetInt(PreferenceKey::kAutoBattle, 0);
    RaidScene& scene = Enter(6);
    EnterFight(scene);
    const float rate = scene.raidManager.party.liCharacterStatuses[0].criticalRate;
    const float attack = scene.raidManager.party.liCharacterStatuses[0].attack;
    // At 7.17 s the casts of three, five and seven seconds would all still be running. Added up,
    // they would raise the critical rate by 60; the expected 20 shows that only the last one
    // counts.
    Step(60 * 7 + 10); // Casts at one, three, five and seven seconds.
    EXPECT_FLOAT_EQ(scene.raidManager.party.liCharacterStatuses[0].criticalRate, rate + 20);
    EXPECT_FLOAT_EQ(scene.raidManager.party.liCharacterStatuses[0].attack, attack * 2);
}

// Sets the boss's element to hold for seven seconds and collects the texts of the warning as they
// change, so the check covers their order as well as their wording.
TEST_F(RaidCalmFight, TheTopBarShowsTheRepeatsSoFarAndCountsDownToTheBosssElementChange) {
    const double holding = std::exchange(stage.attributeHoldingTime, 7);
    BattleSelection::Instance().raidStageBattleCount = 3;
    RaidScene& scene = Enter(4);
    // The third battle has two behind it, so a count of 3 reads as 2.
    EXPECT_EQ(screen.TextOf("raid_TopViewer/stageRepeatCountText"), "2");
    EXPECT_FALSE(screen.IsVisible("raid_TopViewer/attributeChangeRoot"));
    EnterFight(scene);

    // The warning opens five seconds before the change, two seconds into the fight.
    std::vector<std::string> shown;
    // Runs 450 steps, 7.5 s, which leaves half a second after the change for the warning to close.
    for (int frame = 0; frame < 60 * 7 + 30; ++frame) {
        Step();
        if (screen.IsVisible("raid_TopViewer/attributeChangeRoot")) {
            const std::string text = screen.TextOf("raid_TopViewer/attributeChangeRemainTime");
            // Only a text that differs from the last one is kept. A number that stands for sixty
            // frames gives one entry, while a countdown that jumped back would add one and fail
            // the comparison.
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
            }
        }
    }
    const std::string in = CDataManager::GetStrExTableLocale(TextId::RaidElementChangeIn);
    const std::vector<std::string> expected{CDataManager::GetStrExTableLocale(TextId::RaidElementChangeSoon),
                                            Format(in, 5),
                                            Format(in, 4),
                                            Format(in, 3),
                                            Format(in, 2),
                                            Format(in, 1)};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(screen.IsVisible("raid_TopViewer/attributeChangeRoot")) << "it closes with the change";
    // The fixture's destructor restores only the blows and the bird, so the holding time and the
    // battle count are put back here.
    stage.attributeHoldingTime = holding;
    BattleSelection::Instance().raidStageBattleCount = 0;
}

// The meters on screen may lag behind the values, so each row keeps the texts it could have shown
// lately and the screen has to match one of them.
TEST_F(RaidCalmFight, EachMetersDamageAndShareAreThoseOfAtMostATenthOfASecondBefore) {
    constexpr size_t kFramesLate = 6;
    RaidScene& scene = Enter(5);
    EnterFight(scene);
    const RaidMeters& meters = scene.raidManager.meters;
    struct Row {
        std::string viewer;
        // Points into the scene's live meters, so each step's new values are seen without looking
        // the row up again.
        const RaidMeterRow* values;
        std::deque<std::string> recent; // What it would have shown in the last frames.
        std::string shown;
    };
    std::vector<Row> rows;
    for (int position = 0; position < RaidMeters::kPositions; ++position) {
        rows.push_back({fmt::format("raidDamageCalculatorViewer{}", position), &meters.members[position]});
    }
    rows.push_back({"whiteTigerCalculatorViewer", &meters.pet});
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Step();
        for (Row& row : rows) {
            // Built with the formatting that the screen's text is expected to use, so a row is
            // compared as text and rounding cannot cause a false difference.
            row.recent.push_back(Define::GetNumSeparator(row.values->accureDamage, true) + " " +
                                 FormatMeterShare(row.values->shownShare));
            // Keeps seven entries: the current frame and the six before it, a tenth of a second at
            // sixty frames.
            if (row.recent.size() > kFramesLate + 1) { // A hit after the scene's own frame shows in the next.
                row.recent.pop_front();
            }
            row.shown =
                screen.TextOf(row.viewer + "/damageText") + " " + screen.TextOf(row.viewer + "/percentDamageText");
            EXPECT_TRUE(std::ranges::find(row.recent, row.shown) != row.recent.end())
                << row.viewer << " shows " << row.shown << " in frame " << frame;
        }
    }
    // The pet's row was added last, so taking the first kPositions rows leaves it out; only the
    // party members must have done damage in the three seconds.
    for (const Row& row : rows | std::views::take(RaidMeters::kPositions)) {
        EXPECT_NE(row.shown, "0 0%") << row.viewer << " has hit the boss";
    }
}

// Opens the panel of the second member and checks the first and the last of its rows, indexes 0
// and 19, so a list that is short or shifted shows up at one end or the other.
TEST_F(RaidSceneFight, AMembersStatusButtonOpensHisTwentyStatsUnderTheirTextsAndASecondTapClosesThem) {
    RaidScene& scene = Enter(3);
    Step();
    screen.Tap("raid_PlayerUiViewer1/statusButton");
    Step(2);
    ASSERT_TRUE(screen.IsVisible("raid_PlayerUiViewer1/statusRoot"));
    EXPECT_FALSE(screen.IsVisible("raid_PlayerUiViewer0/statusRoot"));
    EXPECT_EQ(screen.TextOf("raid_PlayerUiViewer1/StatusInfo[0]/statusValueText"),
              Define::GetThousandCutValue(double{scene.raidManager.party.liCharacterStatuses[1].attack}));
    EXPECT_TRUE(screen.IsVisible("raid_PlayerUiViewer1/StatusInfo[19]"));
    EXPECT_EQ(screen.TextOf("raid_PlayerUiViewer1/StatusInfo[0]/statusTitleText"),
              CDataManager::GetStrExTableLocale(TextId::StatAttack));
    EXPECT_EQ(screen.TextOf("raid_PlayerUiViewer1/StatusInfo[19]/statusTitleText"),
              CDataManager::GetStrExTableLocale(TextId::StatDeadlyDamage));
    Inspect("RaidMemberStatus");
    screen.Tap("raid_PlayerUiViewer1/statusButton");
    Step();
    EXPECT_FALSE(screen.IsVisible("raid_PlayerUiViewer1/statusRoot"));
}

// Follows the entrance along its timeline and samples positions and camera at chosen moments. The
// times noted beside the steps count from the return of Enter.
TEST_F(RaidSceneFight, TheLeaderRunsInThenEachFollowerLeapsInOverTheHeldPlacesOnlyWhileTheBossRises) {
    // The two empty places stay in the order, so the mace keeps position 3 although he is the
    // first follower to come in.
    user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "-1", "Mace"};
    RaidScene& scene = Enter(2);
    const auto x = [&scene](int position) { return scene.playersRoots[position]->Position().x; };
    // Turns seconds into whole steps and drops a fraction: 1.25 s gives 75.
    const auto seconds = [](float time) { return static_cast<int>(time * 60); };
    EXPECT_FALSE(scene.players[3]->IsActiveSelf()) << "the follower waits for the leader";
    EXPECT_LT(scene.enemyRoot.Position().y, 0) << "the boss waits under the ground";
    const float leaderFrom = x(0);

    Step(seconds(0.5f));
    EXPECT_GT(x(0), leaderFrom);
    EXPECT_FLOAT_EQ(scene.world.MainCamera().Size(), RaidScene::defaultCameraSize) << "it draws back from 0.85 s";
    Step(seconds(1.25f)); // 1.75 s: the leader stands in his place.
    const float leaderAt = x(0);
    EXPECT_TRUE(scene.players[3]->IsActiveSelf());
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<AppearBossDirectionPopup>());
    Step(seconds(0.5f)); // 2.25 s: the camera has drawn back.
    EXPECT_FLOAT_EQ(scene.world.MainCamera().Size(), RaidScene::flyMoveCameraSize);
    EXPECT_FLOAT_EQ(x(0), leaderAt);

    // The first follower takes 1.5 s, wherever his place is: the rearguard is in at 3.2 s, not 3.6.
    bool trailSeen = false; // His leaps leave their trail.
    // Looks at every one of the 48 steps, because the trail comes and goes with the leaps and a
    // single look at the end could miss it.
    for (int step = 0; step < seconds(0.8f); ++step) {
        Step();
        trailSeen = trailSeen || scene.players[3]->jumpEffect.IsActiveSelf();
    }
    EXPECT_TRUE(trailSeen);
    // 3.05 s
    const float rearguardOnTheWay = x(3);
    Step(seconds(0.25f)); // 3.3 s
    const float rearguardAt = x(3);
    // He is still moving at 3.05 s and has arrived by 3.3 s; the equal position at 3.8 s below
    // confirms that he had stopped.
    EXPECT_LT(rearguardOnTheWay, rearguardAt);
    EXPECT_LT(scene.enemyRoot.Position().y, 0) << "the boss is still rising";
    Step(seconds(0.5f)); // 3.8 s
    EXPECT_FLOAT_EQ(x(3), rearguardAt);
    EXPECT_FALSE(scene.players[3]->jumpEffect.IsActiveSelf()) << "he stands in his place";
    EXPECT_FLOAT_EQ(scene.enemyRoot.Position().y, 0);
    EXPECT_FALSE(scene.raidManager.isGameStart) << "he settles for half a second";

    Step(seconds(0.5f)); // 4.3 s
    EXPECT_TRUE(scene.raidManager.isGameStart);
    Step(seconds(1.1f));
    EXPECT_FLOAT_EQ(scene.world.MainCamera().Size(), RaidScene::defaultCameraSize) << "the fight's view again";
    // The boss may be shaking the view by now: it rests on the fight's place once his shake is over.
    SettleCamera(scene);
    // The origin is where the camera rests in the fight. The comparison is exact, so the shake has
    // to put the camera back there and not merely near it.
    EXPECT_EQ(scene.world.MainCamera().Position(), Vec2{});
}

TEST_F(RaidCalmFight, TheBosssBlowOnTheWholePartyShakesTheCameraWhichThenRestsWhereTheFightIsSeen) {
    RaidScene& scene = Enter(3);
    EnterFight(scene);
    // The fight may have started a shake already, and the check after the single blow needs a
    // still camera to mean something.
    SettleCamera(scene);
    const Camera& camera = scene.world.MainCamera();
    // The blow is applied directly instead of waiting for the boss to choose it, so the test
    // decides which kind comes and when.
    scene.raidManager.ApplyAttackMonsterToPlayer(eRaidEnemyState::Single);
    EXPECT_FALSE(scene.cameraShake.IsShaking()) << "a blow on one member leaves the view still";
    scene.raidManager.ApplyAttackMonsterToPlayer(eRaidEnemyState::All);
    ASSERT_TRUE(scene.cameraShake.IsShaking());
    float widest = 0;
    for (int step = 0; step < kShakeThreeSteps; ++step) {
        Step();
        // Keeps the largest offset of the whole shake, since the camera swings through its middle
        // and may be near zero in any one frame.
        widest = std::max(widest, std::abs(camera.Position().x));
    }
    EXPECT_GT(widest, 0.05f);
    SettleCamera(scene);
    EXPECT_EQ(camera.Position(), Vec2{});
}

// Plays a whole seeded fight from the entrance to its result and checks that the outcome agrees
// with the boss's live state.
TEST_F(RaidSceneFight, ThePartyComesInFightsTheBossAndTheResultOpensOnce) {
    RaidScene& scene = Enter(21);
    // Enter has already made one step, so this stops one step short of the entrance's end; the
    // three steps after the checks carry it across.
    Step(static_cast<int>(RaidScene::kEntranceSeconds * 60) - 2);
    EXPECT_FALSE(scene.raidManager.isGameStart) << "the entrance is still on";
    EXPECT_EQ(scene.enemy.enemyInfo.currentHp, scene.enemy.enemyInfo.startHp);
    Step(3);
    EXPECT_TRUE(scene.raidManager.isGameStart);
    Step(20);
    Inspect("RaidFight");

    // The party is wiped out long before the time limit, or the boss falls.
    for (int second = 0; second < 200 && ended.empty(); ++second) {
        Step(60);
    }
    // Fatal, because the checks below read the first entry.
    ASSERT_EQ(ended.size(), 1u);
    Step(60);
    EXPECT_EQ(ended.size(), 1u) << "once";
    EXPECT_GT(ended[0].meters.playerAllDamage, 0);
    EXPECT_EQ(ended[0].outcome.remainEnemyHp, scene.enemy.enemyInfo.currentHp);
    EXPECT_LE(ended[0].outcome.clearTotalSeconds, CDataManager::dicRaidStageTable.At(1).stageClearLimitTime);
}

TEST_F(RaidSceneFight, FollowersCastTheirForcesByThemselvesTheLeaderOnlyInAutoBattleAndTheTigerClawsToo) {
    Prefs().SetInt(PreferenceKey::kAutoBattle, 0);
    // A boss who cannot hurt them, so that the party lives to cast.
    RaidStageTable& boss = CDataManager::dicRaidStageTable.At(1);
    const std::vector<int64_t> blows = std::exchange(boss.liDamageValues, {0, 0, 0});
    user().dicPetDatas.At(PetData::KeyPetDusty).isPurchase = true;
    RaidScene& scene = Enter(8);
    // Mana is what shows a cast here: a member below his starting mana has spent some on a force
    // or a buff.
    const auto mana = [&scene](int position) { return scene.players[position]->currentPlayerInfo.currentMp; };
    const int64_t full = scene.players[0]->currentPlayerInfo.startMp;
    Step(static_cast<int>((RaidScene::kEntranceSeconds + 1) * 60));
    ASSERT_TRUE(ended.empty());
    EXPECT_EQ(mana(0), full) << "the leader waits for a tap";
    for (int position = 1; position < 4; ++position) {
        EXPECT_LT(mana(position), scene.players[position]->currentPlayerInfo.startMp) << "position " << position;
    }

    const int64_t before = mana(1);
    // Switched on in the middle of the fight, after the preference had started it switched off;
    // the leader has to take it up within two steps.
    BattleSelection::Instance().SetAutoBattle(true);
    Step(2);
    // The leader casts his force and his buff; the buff costs every living member his mana.
    EXPECT_LT(mana(0), full);
    EXPECT_LT(mana(1), before);
    // The tiger has clawed too: his damage counts in the whole.
    ASSERT_TRUE(scene.petManager.petWhiteTiger.IsActiveSelf());
    const RaidMeters& meters = scene.raidManager.meters;
    EXPECT_GT(meters.pet.accureDamage, 0);
    EXPECT_GT(meters.playerAllDamage, meters.members[0].accureDamage + meters.members[1].accureDamage);
    boss.liDamageValues = blows;
}

} // namespace
} // namespace varnok
