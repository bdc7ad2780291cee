#include "base/Rand.h"
#include "engine/view/World.h"
#include "raid/fight/Pet_RedBird_Raid.h"
#include "raid/fight/Pet_WhiteTiger_Raid.h"
#include "state/UserData.h"
#include "tests/base/ScriptedSource.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

constexpr int kStepsPerSecond = 60;

using RedBird = PlayerTest;
using WhiteTiger = PlayerTest;

// The bird's first row: buffs of 4 seconds, every 20 seconds; one cast may give one buff or all three.
TEST_F(RedBird, InTheRaidSheBuffsEveryPlaceOneSecondIntoTheFightAndTakesItBackWhenHerSkillRunsOut) {
    user().dicPetDatas.At(PetData::KeyPetToto).petLevel = 1;
    Pet_RedBird_Raid& bird = engine.Scene().Add<World>(Node::Of(Layer::World)).Add<Pet_RedBird_Raid>();
    std::map<int, int> running;
    std::vector<std::pair<int, float>> icons;
    bird.SetEvent([&running](int place, eRedBirdBuffType, const RedBirdBuffValue&,
                             bool isPlus) { running[place] += isPlus ? 1 : -1; },
                  [](int) {},
                  [&icons](int place, std::string_view, float seconds) { icons.emplace_back(place, seconds); });
    bird.SetRedBird(true, {0, 2});

    bird.DoUpdate(0.9f);
    EXPECT_THAT(icons, testing::IsEmpty());
    bird.DoUpdate(0.1f);
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.front(), std::pair(0, 4.0f));
    EXPECT_EQ(icons.back().first, 2);
    EXPECT_GE(running[0], 1);
    EXPECT_GE(running[2], 1);

    Step(4 * kStepsPerSecond + 2);
    EXPECT_EQ(running, (std::map<int, int>{{0, 0}, {2, 0}}));
    bird.DoUpdate(19.9f);
    EXPECT_EQ(running, (std::map<int, int>{{0, 0}, {2, 0}})) << "her cool time is 20 seconds";
}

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
