/*
 * Plays the beginner, monthly and season calendars through the game's own screens, and checks what
 * a claim pays, what it saves and how the day index moves. The usual path is to enter, note a
 * balance, tap today's day and compare the live user data with the reward table. A relaunch with a
 * number of seconds moves the time on, and the asserts on a new day come after the game has been
 * entered again. The last test skips the screens and calls the claim rule directly with a fixed
 * roll.
 */
#include <gmock/gmock.h>

#include "base/RandomSource.h"
#include "rules/attendance/Calendars.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

class Attendance : public PlayTest {
protected:
    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    /// Takes today's day by taps, and whatever box or select box comes of it.
    void ClaimToday(std::string_view opener, int day) {
        game.TapWhenReady(opener);
        game.TapWhenReady("AttendanceDay[" + std::to_string(day) + "]/button");
        game.Wait(1);
        // A select box pays nothing until a slot is picked and the pick is confirmed, so the first
        // slot is taken here. On other days this popup is not on top and the branch is passed
        // over.
        if (TopPopup() == "SelectedGachaPopup") {
            game.TapWhenReady("ItemSelectedGachaSlot[0]/button");
            game.TapWhenReady("ReconfirmTextPopup/okButton");
        }
        // The kind of reward decides how many popups lie over the calendar, so this goes back
        // until the calendar is on top. The limit of three makes an unexpected popup end in the
        // assert below and not in an endless loop.
        for (int back = 0; back < 3 && TopPopup() != "AttendancePopup"; ++back) {
            game.Back();
            game.Wait(1);
        }
        // A fatal assert returns from this helper alone, so the calling test goes on after a
        // failure here.
        ASSERT_EQ(TopPopup(), "AttendancePopup") << "day " << day;
        game.Back();
    }

    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }
};

TEST_F(Attendance, TheBeginnersWeekPaysSevenDaysAndEnds) {
    game.Enter();
    EXPECT_TRUE(Shows("beginnerAttendanceBadge"));
    const size_t items = user().liItemDatas.size();
    const int64_t gems = Coins("Gem");
    // Drops what entering the game sent, so that the list read after the claim holds the claim's
    // own requests.
    game.TakeRequests();
    ClaimToday("beginnerAttendanceIcon", 0);
    EXPECT_EQ(Coins("Gem"), gems + CDataManager::dicBeginnerAttendanceTable.At(0).rewardValue);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData BeginnerAttendanceData"));
    EXPECT_FALSE(Shows("beginnerAttendanceBadge"));

    // A day that was not played is not skipped: the week counts the days on which it was taken.
    game.Relaunch(3 * kDay);
    game.Enter();
    EXPECT_EQ(user().beginnerAttendanceData.dayIndex, 1);
    game.TapWhenReady("beginnerAttendanceIcon");
    // Three days have passed since day 0 was taken. If missed days counted, index 3 would be
    // today's, but the index moved from 0 to 1, so this tap is refused.
    game.TapWhenReady("AttendanceDay[3]/button");
    game.Expect("commonText", "Only today's reward can be claimed.");
    game.Back();
    game.Wait(1);
    for (int day = 1; day < 7; ++day) {
        ClaimToday("beginnerAttendanceIcon", day);
        EXPECT_TRUE(user().beginnerAttendanceData.isReceive) << day;
        // The seventh day is not followed by a relaunch, so the item count below is read on the
        // day of the last claim.
        if (day < 6) {
            game.Relaunch(kDay);
            game.Enter();
            EXPECT_EQ(user().beginnerAttendanceData.dayIndex, day + 1);
        }
    }
    // Each row of type Gacha adds as many items as its value says, and rows of other types add
    // nothing.
    size_t drawn = 0;
    for (const auto& [day, row] : CDataManager::dicBeginnerAttendanceTable) {
        drawn += row.rewardMainType == "Gacha" ? row.rewardValue : 0;
    }
    EXPECT_EQ(user().liItemDatas.size(), items + drawn + 1); // And the select box's pick.

    game.Relaunch(kDay);
    game.Enter();
    // The week does not wrap: the index stays at 6 and the day stays received, which is what takes
    // the icon away.
    EXPECT_EQ(user().beginnerAttendanceData, (AttendanceBaseData{6, true}));
    EXPECT_FALSE(Shows("beginnerAttendanceIcon"));
}

TEST_F(Attendance, TheMonthTurnsAfterItsLastDayAndTheSeasonAfterItsEightyFourth) {
    RelaunchAs([](UserData& player) {
        // Both calendars stand on their last day, already received: index 27 is the 28th day and
        // index 83 the 84th. The next day must bring both back to 0, and the season's advert count
        // of 1 as well.
        player.monthlyAttendanceData = {27, true};
        player.seasonAttendanceData = {{83, true}, 1};
    });
    game.Relaunch(kDay);
    game.Enter();
    EXPECT_EQ(user().monthlyAttendanceData, (AttendanceBaseData{0, false}));
    EXPECT_EQ(user().seasonAttendanceData.dayIndex, 0);
    EXPECT_EQ(user().seasonAttendanceData.currentRewardAdsCount, 0);

    game.TapWhenReady("menuButton");
    game.TapWhenReady("monthlyButton");
    EXPECT_TRUE(Shows("AttendanceDay[0]/currentAttendanceEffect"));
    EXPECT_FALSE(Shows("AttendanceDay[27]/blockPanelRoot"));
    game.Back();

    // The season shows each day's count of adverts, and takes today at the first tap all the same.
    game.TapWhenReady("seasonButton");
    const int required = CDataManager::dicSeaonAttendanceTable.At(0).rewardAdsCount;
    game.Expect("AttendanceDay[0]/currentAdsCountText", "(0 / " + std::to_string(required) + ")");
    game.TakeRequests();
    const int64_t gems = Coins("Gem");
    game.TapWhenReady("AttendanceDay[0]/button");
    EXPECT_EQ(Coins("Gem"), gems + CDataManager::dicSeaonAttendanceTable.At(0).rewardValue);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData SeasonAttendanceData"));
    // The claim fills the count up to the required number, although no advert was watched in this
    // test.
    EXPECT_EQ(user().seasonAttendanceData.currentRewardAdsCount, required);
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_FALSE(Shows("AttendanceDay[0]/currentAdsCountText"));
    EXPECT_TRUE(Shows("AttendanceDay[0]/blockPanelRoot"));
    game.Expect("AttendanceDay[1]/currentAdsCountText", "(0 / ");

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().seasonAttendanceData, (SeasonAttendanceData{{0, true}, required}));
}

TEST_F(Attendance, ADayWhoseSavesLoseTheirFirstRepliesIsPaidOnceAndKept) {
    game.Enter();
    // Each save's first answer is lost, and the transport sends it again.
    int saves = 0;
    game.interceptor = [&saves](const HttpRequest& request) {
        // The count rises for saves alone, because the prefix is tested first. Number 0 loses its
        // reply, number 1 gets through, number 2 would lose its reply again.
        const bool first = request.Field("request").starts_with("DB_UPDATE") && saves++ % 2 == 0;
        return first ? HttpInterception::LoseReply() : HttpInterception{};
    };
    const int64_t gems = Coins("Gem");
    const int reward = CDataManager::dicBeginnerAttendanceTable.At(0).rewardValue;
    ClaimToday("beginnerAttendanceIcon", 0);
    EXPECT_EQ(Coins("Gem"), gems + reward);
    EXPECT_EQ(saves, 2); // The coins and the calendar together, twice.
    game.TapWhenReady("beginnerAttendanceIcon");
    game.TapWhenReady("AttendanceDay[0]/button");
    game.Wait(1);
    EXPECT_EQ(Coins("Gem"), gems + reward);
    game.interceptor = {};

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Coins("Gem"), gems + reward);
    EXPECT_EQ(user().beginnerAttendanceData, (AttendanceBaseData{0, true}));
}

TEST_F(Attendance, AWeaponPointDayPaysOneKindOfPointByTheRoll) {
    struct ScriptedRoll : RandomSource {
        // The seed given to the base has no effect on the roll, since the override returns the
        // scripted number and ignores the range.
        explicit ScriptedRoll(int64_t roll) : RandomSource(1), roll(roll) {}
        int64_t RangeLong(int64_t /*min*/, int64_t /*max*/) override { return roll; }
        int64_t roll;
    };
    game.Enter();
    const std::pair<int, std::string_view> cases[] = {
        {0, "MacePoint"}, {1, "SwordPoint"}, {2, "AxePoint"}, {3, "SpearPoint"}};
    const int weaponPointDay = 2;
    const int amount = CDataManager::dicBeginnerAttendanceTable.At(weaponPointDay).rewardValue;
    for (const auto& [roll, kind] : cases) {
        // Each case puts the day back to unreceived, as the claim before it has taken it. The
        // balance is read anew for the same reason.
        user().beginnerAttendanceData = {weaponPointDay, false};
        const int64_t before = Coins(kind);
        ScriptedRoll random(roll);
        const AttendanceGrant grant = ClaimAttendance(user(), kBeginnerCalendar, random);
        EXPECT_EQ(Coins(kind), before + amount) << kind;
        EXPECT_THAT(grant.gains, ElementsAre(Gain(GainedCoin{std::string(kind), amount})));
    }
}

} // namespace
} // namespace varnok
