#include <iostream>

#include "tests/play/PlayTest.h"
#include "tools/playtest/bot/Bot.h"

namespace varnok {
namespace {

constexpr double kMinute = 60;

using Pace = PlayTest;

TEST_F(Pace, TheFirstTwelveStepsTakeUnderTwentyMinutesAndSurviveARestart) {
    const Milestones passed = PlayBot(game, {.step = 13}, std::cout);
    EXPECT_LT(passed.steps.at(13), 20 * kMinute);
    EXPECT_EQ(passed.stages.at(1).lossesBefore, 0);

    const auto forces = user().dicForceStatDatas.At(101);
    const int64_t points = user().coinData.trainingPoint;
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 13);
    EXPECT_EQ(user().dicForceStatDatas.At(101).forceLevel, forces.forceLevel);
    EXPECT_EQ(user().coinData.trainingPoint, points);
}

} // namespace
} // namespace varnok
