#include <iostream>

#include "data/rows/EquipmentTables.h"
#include "rules/CGameUtils.h"
#include "rules/attendance/Calendars.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/bot/Bot.h"

namespace varnok {
namespace {

constexpr double kMinute = 60;

using Pace = PlayTest;
using ForgePace = PlayTest;
using SlowPace = PlayTest;

/// On the last evening of a month, two hours before midnight.
class SlowDayByDay : public PlayTest {
protected:
    SlowDayByDay() { game.GetClock().Skip((DateTime(2026, 3, 31, 22) - game.GetClock().UtcNow()).TotalSeconds()); }
};

TEST_F(Pace, TheFirstTwelveStepsTakeUnderTwentyMinutesAndSurviveARestart) {
    const Milestones passed = PlayBot(game, {.step = 13}, std::cout);
    EXPECT_LT(passed.steps.at(13), 20 * kMinute);
    EXPECT_EQ(passed.stages.at(1).lossesBefore, 0);
    EXPECT_TRUE(Shows("guideDirectPopupMove")) << "the guide leads to the forge";
    EXPECT_TRUE(Shows("forgeFinger"));

    const ForceStatData force = user().dicForceStatDatas.At(101);
    const int64_t points = user().coinData.trainingPoint;
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 13);
    EXPECT_EQ(user().dicForceStatDatas.At(101).forceLevel, force.forceLevel);
    EXPECT_EQ(user().coinData.trainingPoint, points);
}

TEST_F(ForgePace, TheGuidesForgeStepsDrawFreeBoxesWhoseWeaponAndArmourAreWorn) {
    constexpr int kAfterTheArmour = 19;
    const int64_t gems = user().coinData["Gem"];
    const Milestones passed = PlayBot(game, {.step = kAfterTheArmour}, std::cout);
    EXPECT_TRUE(passed.steps.contains(14));
    EXPECT_TRUE(passed.steps.contains(18));
    EXPECT_TRUE(std::ranges::any_of(user().liItemDatas, [](const ItemPtr& item) {
        return item->IsEquipped() && item->GetStatTable().equipment_MainType == "Defense";
    }));
    EXPECT_GE(user().coinData["Gem"], gems) << "the guide's draws are free";
    EXPECT_EQ(user().dicGachaRewardData["Defense"].remainGachaCount, 1);
}

TEST_F(Pace, AFullBagDoesNotCloseTheRoad) {
    PlayBot(game, {.step = 2}, std::cout);
    while (HasBagSpace(user(), 1)) {
        user().AddItemData(MakeItem({.itemId = 1100, .grade = 1}));
    }
    const Milestones passed = PlayBot(game, {.step = 10}, std::cout);
    EXPECT_TRUE(passed.stages.contains(4));
    EXPECT_TRUE(HasBagSpace(user(), kItemsPerBag / 2)) << "he sold the swords in bulk from the bag";
}

TEST_F(SlowPace, ChapterOneTakesUnderAnHourInFightsOfTwentyToSixtySeconds) {
    const Milestones passed = PlayBot(game, {.chapter = 2, .hours = 1}, std::cout);
    ASSERT_TRUE(passed.chapters.contains(2));
    for (const auto& [stageId, clear] : passed.stages) {
        EXPECT_THAT(clear.fightSeconds, testing::AllOf(testing::Ge(20), testing::Le(60))) << "stage " << stageId;
    }
}

TEST_F(SlowDayByDay, HePlaysTwoHoursADayAndSignsEveryCalendarOnTheFirstOfTheMonth) {
    const Milestones passed = PlayBot(game, {.hours = 24.5}, std::cout);
    ASSERT_EQ(passed.days.size(), 2);
    EXPECT_NEAR(passed.days.rbegin()->second - passed.days.begin()->second, 24 * 60 * kMinute, kMinute);
    EXPECT_EQ(game.GetClock().UtcNow().Day(), 1);
    for (const CalendarKind* calendar : {&kBeginnerCalendar, &kMonthlyCalendar, &kSeasonCalendar}) {
        const AttendanceBaseData& record = calendar->record(user());
        EXPECT_EQ(record.dayIndex, 1) << calendar->logDescription;
        EXPECT_TRUE(record.isReceive) << calendar->logDescription;
    }
}

} // namespace
} // namespace varnok
