/*
 * Runs the login calendars through one set of functions, with a CalendarKind supplying each
 * calendar's record, table row and save. A claim goes from FindAttendanceRefusal to
 * ClaimAttendance, which pays coins and equipment itself but only describes a box or select box in
 * the grant it returns. The caller then passes a box to DrawForAttendance. The user's record
 * carries the state between calls: `dayIndex` is today and `isReceive` tells whether today was
 * claimed.
 */
#include "rules/attendance/Calendars.h"

#include <array>

#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::array<std::string_view, 4> kWeaponPoints = {"MacePoint", "SwordPoint", "AxePoint", "SpearPoint"};
constexpr std::string_view kLegendSelectBox = "Legend";

Json AttendanceLog() {
    return LogCategory::Log(eLogCategory::Attendance, eLogCategory::AttendanceBase);
}

void GiveCoin(UserData& user, const CalendarKind& calendar, std::string_view coinType, int amount, Gains& gains) {
    gains.emplace_back(GainedCoin{std::string(coinType), amount});
    user.coinData.AddCoin(coinType, amount);
    user.SetCoinData(true, AttendanceLog(), calendar.logDescription);
}

void GiveEquipment(UserData& user, const CalendarKind& calendar, int equipmentId, Gains& gains) {
    // An id leads to a list of rows, of which the first is used; the grade is that row's minimum
    // instead of being drawn.
    const EquipmentStatTable& row = CDataManager::dicEquipmentStatTable.At(equipmentId).front();
    const ItemPtr item = MakeRewardItem(row, row.minGrade);
    gains.emplace_back(item);
    // The item enters the bag and the item book before SetInventoryData is called, so that the
    // save comes after both changes.
    user.AddItemData(item);
    user.CheckItemBookFirstGain_One(item);
    user.SetInventoryData(true,
                          LogCategory::EquipInsert(eLogCategory::Attendance, eLogCategory::AttendanceBase,
                                                   LogCategory::GetLogItems(item)),
                          calendar.logDescription);
}

} // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// CalendarKind. They look up the tables when called, so this constant can be built before the
// tables are filled. Without `requiredCount`, a claim skips the advert count.
const CalendarKind kBeginnerCalendar{
    .days = 7,
    .record = [](UserData& user) -> AttendanceBaseData& { return user.beginnerAttendanceData; },
    .row = [](int day) -> const AttendanceBaseTable& { return CDataManager::dicBeginnerAttendanceTable.At(day); },
    .save = [](UserData& user, bool isUpdate) { return user.SetBeginnerAttendanceData(isUpdate); },
    .logDescription = "신규",
};

const CalendarKind kMonthlyCalendar{
    .days = 28,
    .record = [](UserData& user) -> AttendanceBaseData& { return user.monthlyAttendanceData; },
    .row = [](int day) -> const AttendanceBaseTable& { return CDataManager::dicMonthlyAttendanceTable.At(day); },
    .save = [](UserData& user, bool isUpdate) { return user.SetMonthlyAttendanceData(isUpdate); },
    .logDescription = "월간",
};

const CalendarKind kSeasonCalendar{
    .days = 84,
    .record = [](UserData& user) -> AttendanceBaseData& { return user.seasonAttendanceData; },
    .row = [](int day) -> const AttendanceBaseTable& { return CDataManager::dicSeaonAttendanceTable.At(day); },
    .save = [](UserData& user, bool isUpdate) { return user.SetSeasonAttendanceData(isUpdate); },
    .logDescription = "계절",
    .requiredCount = [](int day) { return CDataManager::dicSeaonAttendanceTable.At(day).rewardAdsCount; },
};

bool IsDayTaken(UserData& user, const CalendarKind& calendar, int day) {
    const AttendanceBaseData& record = calendar.record(user);
    // With `dayIndex` 5 and `isReceive` false, day 4 is taken and day 5 is not; once `isReceive`
    // is true, day 5 is taken too. Day 6 is not taken in either case.
    return day < record.dayIndex || (day == record.dayIndex && record.isReceive);
}

std::optional<Refusal> FindAttendanceRefusal(UserData& user, const CalendarKind& calendar, int day) {
    const AttendanceBaseData& record = calendar.record(user);
    // Once today is claimed every day is refused, the next one included, until the record itself
    // changes.
    if (record.isReceive || day != record.dayIndex) {
        return Refusal{TextId::NotToday};
    }
    // Equipment goes into the bag during the claim itself, so its one place must be free
    // beforehand; coins take no room.
    if (calendar.row(day).rewardMainType == "Equipment") {
        return FindBagSpaceRefusal(user, 1);
    }
    return std::nullopt;
}

AttendanceGrant ClaimAttendance(UserData& user, const CalendarKind& calendar, RandomSource& random) {
    // A reference, so the changes below reach the user's own record. Neither `isReceive` nor bag
    // room is checked again here: a second call on the same day would pay twice.
    AttendanceBaseData& record = calendar.record(user);
    const AttendanceBaseTable& row = calendar.row(record.dayIndex);
    // Lives until the function returns, so it spans both the reward's save and the calendar's.
    SaveTogether together(user);
    AttendanceGrant grant;
    // At most one branch runs. A new reward type needs its own branch, because the day is marked
    // taken below whichever branch ran.
    if (row.rewardMainType == "Coin") {
        GiveCoin(user, calendar, row.rewardSubType, row.rewardValue, grant.gains);
    } else if (row.rewardMainType == "WeaponPoint") {
        // `at` checks the drawn index against the four kinds and throws instead of reading past
        // the array.
        const std::string_view kind = kWeaponPoints.at(random.Range(0, static_cast<int>(kWeaponPoints.size())));
        GiveCoin(user, calendar, kind, row.rewardValue, grant.gains);
    } else if (row.rewardMainType == "Equipment") {
        GiveEquipment(user, calendar, row.rewardId, grant.gains);
    } else if (row.rewardMainType == "Gacha") {
        // Nothing is drawn yet. BoxDraw holds a pointer to the table's box, so that entry must
        // stay in place until the draw is done.
        grant.draw = BoxDraw{&CDataManager::dicGachaBoxTable.At(row.rewardSubType), row.rewardValue};
    } else if (row.rewardMainType == "Selected_Gacha" && row.rewardSubType == kLegendSelectBox) {
        grant.selectBox.emplace(kLegendSelectBox, CDataManager::GetStrExTableLocale(TextId::LegendSelectBox));
    }
    record.isReceive = true;
    if (calendar.requiredCount) {
        // The cast is valid only for a record that really is a SeasonAttendanceData, so no
        // calendar with another kind of record may set `requiredCount`.
        static_cast<SeasonAttendanceData&>(record).currentRewardAdsCount = calendar.requiredCount(record.dayIndex);
    }
    calendar.save(user, true);
    return grant;
}

void DrawForAttendance(UserData& user, const CalendarKind& calendar, const BoxDraw& draw,
                       std::function<void(const ItemList&)> onDrawn) {
    DrawRewardBox(user, draw, eLogCategory::Attendance, eLogCategory::AttendanceBase, calendar.logDescription,
                  std::move(onDrawn));
}

} // namespace varnok
