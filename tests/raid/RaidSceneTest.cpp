#include "base/Rand.h"
#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "raid/RaidScene.h"
#include "rules/preferences/PreferenceKeys.h"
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

TEST_F(RaidSceneFight, FollowersCastTheirForcesByThemselvesTheLeaderOnlyInAutoBattleAndTheTigerClawsToo) {
    Prefs().SetInt(PreferenceKey::kAutoBattle, 0);
    // A boss who cannot hurt them, so that the party lives to cast.
    RaidStageTable& boss = CDataManager::dicRaidStageTable.At(1);
    const std::vector<int64_t> blows = std::exchange(boss.liDamageValues, {0, 0, 0});
    user().dicPetDatas.At(PetData::KeyPetDusty).isPurchase = true;
    RaidScene& scene = Enter(8);
    const auto mana = [&scene](int position) { return scene.players[position]->currentPlayerInfo.currentMp; };
    const int64_t full = scene.players[0]->currentPlayerInfo.startMp;
    Step(static_cast<int>((RaidScene::kEntranceSeconds + 1) * 60));
    ASSERT_TRUE(ended.empty());
    EXPECT_EQ(mana(0), full) << "the leader waits for a tap";
    for (int position = 1; position < 4; ++position) {
        EXPECT_LT(mana(position), scene.players[position]->currentPlayerInfo.startMp) << "position " << position;
    }

    const int64_t before = mana(1);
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
