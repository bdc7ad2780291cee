#include "base/Rand.h"
#include "engine/view/World.h"
#include "raid/fight/Pet_WhiteTiger_Raid.h"
#include "state/UserData.h"
#include "tests/base/ScriptedSource.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

constexpr int kStepsPerSecond = 60;

using WhiteTiger = PlayerTest;

// The tiger's tenth level: a claw every 3 seconds, a 20% chance of double damage and a 10% chance of a second hit.
TEST_F(WhiteTiger, InTheRaidHeRollsHisChancesOnlyWhenHeClawsSoTheFramesBetweenLeaveThePoolAlone) {
    user().dicPetDatas.At(PetData::KeyPetDusty).petLevel = 10;
    // Per claw: the second hit's roll, then the double damage's. Each passes up to its percent in hundredths.
    ScriptedSource pool({1000, 2001, 1001, 2000, 7777}, 5000);
    Rand::Refill(pool);
    Pet_WhiteTiger_Raid& tiger = engine.Scene().Add<World>(Node::Of(Layer::World)).Add<Pet_WhiteTiger_Raid>();
    std::vector<std::pair<float, int>> claws;
    tiger.SetEvent_Raid([&claws](float damagePercent, float twoMultyAttack, int doubleAttack) {
        EXPECT_FLOAT_EQ(damagePercent, 122);
        claws.emplace_back(twoMultyAttack, doubleAttack);
    });
    tiger.SetWhiteTiger_Raid(true);

    for (int step = 0; step < 4 * kStepsPerSecond; ++step) {
        tiger.DoUpdate(1.0f / kStepsPerSecond);
        Step();
    }
    EXPECT_EQ(claws, (std::vector<std::pair<float, int>>{{1, 2}, {2, 1}})) << "the first at once, the next 3 s on";
    EXPECT_EQ(Rand::Random(), 7777) << "two claws read four entries, and the 238 frames between them none";
    Rand::Refill(RandomSource::Shared());
}

} // namespace
} // namespace varnok
