/*
 * Drives the raid's red bird by hand and records her callbacks. Plus and minus events are summed
 * for each place, so a balance of 0 means that what was given has been taken back.
 */
#include "engine/view/World.h"
#include "raid/fight/Pet_RedBird_Raid.h"
#include "state/UserData.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

constexpr int kStepsPerSecond = 60;

using RedBird = PlayerTest;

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

    // 0.9 seconds bring nothing, and 0.1 more complete the first second, so the cast falls in the
    // second update.
    bird.DoUpdate(0.9f);
    EXPECT_THAT(icons, testing::IsEmpty());
    bird.DoUpdate(0.1f);
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.front(), std::pair(0, 4.0f));
    EXPECT_EQ(icons.back().first, 2);
    EXPECT_GE(running[0], 1);
    EXPECT_GE(running[2], 1);

    // 4 x 60 + 2 = 242 frames, two more than the buff's four seconds, so its end is surely passed.
    Step(4 * kStepsPerSecond + 2);
    EXPECT_EQ(running, (std::map<int, int>{{0, 0}, {2, 0}}));
    bird.DoUpdate(19.9f);
    EXPECT_EQ(running, (std::map<int, int>{{0, 0}, {2, 0}})) << "her cool time is 20 seconds";
}

} // namespace
} // namespace varnok
