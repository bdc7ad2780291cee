#include "base/Rand.h"
#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "raid/RaidScene.h"
#include "state/BattleSelection.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

class RaidSceneFight : public PlayerScreenTest {
protected:
    struct Ended {
        RaidOutcome outcome;
        RaidMeters meters;
    };

    RaidSceneFight() {
        engine.RegisterScene(ToDesc(eScene::RaidScene), RaidScene::Build);
        RaidScene::actOpenResult.Set(
            *this, [this](const RaidOutcome& outcome, const RaidMeters& meters, const CharacterStatus&) {
                ended.push_back({outcome, meters});
            });
        user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "Axe", "Spear", "Mace"};
        user().raidData.currentEnemyHp = CDataManager::dicRaidStageTable.At(1).enemyHp;
        BattleSelection::Instance().stageBattleType = eStageBattleType::RaidStage;
        BattleSelection::Instance().currentStage = 1;
    }

    RaidScene& Enter(uint64_t seed) {
        RandomSource::Shared().Seed(seed);
        Rand::Refill(RandomSource::Shared());
        engine.LoadScene(ToDesc(eScene::RaidScene));
        Step();
        return *engine.Scene().FindChild<RaidScene>();
    }

    std::vector<Ended> ended;
};

TEST_F(RaidSceneFight, ThePartyComesInFightsTheBossAndTheResultOpensOnce) {
    RaidScene& scene = Enter(21);
    Step(static_cast<int>(RaidScene::kEntranceSeconds * 60) - 2);
    EXPECT_FALSE(scene.raidManager.isGameStart) << "the entrance is still on";
    EXPECT_EQ(scene.enemy.state.currentHp, scene.enemy.state.startHp);
    Step(3);
    EXPECT_TRUE(scene.raidManager.isGameStart);
    Step(20);
    Inspect("RaidFight");

    // While the boss lives, the meters hold all that he has lost: no buff reflects blows here.
    const RaidMeters& meters = scene.raidManager.meters;
    double metered = meters.pet.accureDamage;
    for (const RaidMeterRow& row : meters.members) {
        metered += row.accureDamage;
    }
    EXPECT_GT(metered, 0);
    EXPECT_DOUBLE_EQ(metered, meters.playerAllDamage);
    EXPECT_DOUBLE_EQ(meters.playerAllDamage, scene.enemy.state.startHp - scene.enemy.state.currentHp);

    // The party is wiped out long before the time limit, or the boss falls.
    for (int second = 0; second < 200 && ended.empty(); ++second) {
        Step(60);
    }
    ASSERT_EQ(ended.size(), 1u);
    Step(60);
    EXPECT_EQ(ended.size(), 1u) << "once";
    EXPECT_GT(ended[0].meters.playerAllDamage, 0);
    EXPECT_EQ(ended[0].outcome.remainEnemyHp, scene.enemy.state.currentHp);
    EXPECT_LE(ended[0].outcome.clearTotalSeconds, CDataManager::dicRaidStageTable.At(1).stageClearLimitTime);
}

TEST_F(RaidSceneFight, TheSameSeedFightsTheSameRaid) {
    const auto fight = [this](uint64_t seed) {
        ended.clear();
        Enter(seed);
        for (int second = 0; second < 200 && ended.empty(); ++second) {
            Step(60);
        }
        EXPECT_EQ(ended.size(), 1u);
        return ended.empty() ? Ended{} : ended.front();
    };
    const Ended first = fight(5);
    const Ended again = fight(5);
    EXPECT_EQ(again.outcome.remainEnemyHp, first.outcome.remainEnemyHp);
    EXPECT_EQ(again.outcome.clearTotalSeconds, first.outcome.clearTotalSeconds);
    for (int i = 0; i < RaidMeters::kPositions; ++i) {
        EXPECT_EQ(again.meters.members[i].accureDamage, first.meters.members[i].accureDamage) << "position " << i;
    }
    EXPECT_EQ(again.meters.pet.accureDamage, first.meters.pet.accureDamage);
}

} // namespace
} // namespace varnok
