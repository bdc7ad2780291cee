/*
 * Keeps two records of a run: maps of when things first happened, and a printed line for each
 * piece of news. Update compares the player's state with the maps, while the Note methods are told
 * of events by their caller. News from either side ends in Print, which stamps it with played time
 * and restarts the count behind SecondsSinceNews. WriteBossClears turns the collected maps into a
 * table.
 */
#include "tools/playtest/bot/Timeline.h"

#include <ostream>

#include <fmt/format.h>

#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "rules/CGameUtils.h"
#include "rules/stages/Road.h"
#include "rules/stages/StageKinds.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
// Update cuts this many characters off a gate's name without comparing them, so each name in
// kGates has to begin with it.
constexpr std::string_view kGatePrefix = "Unlock_";

using Gate = ContentsUnlockText;
constexpr std::array kGates{
    Gate::Unlock_Lobby_Field,      Gate::Unlock_Lobby_Smithy,      Gate::Unlock_Lobby_Force,
    Gate::Unlock_Lobby_Buff,       Gate::Unlock_Lobby_Mind,        Gate::Unlock_Lobby_Costume_Menu,
    Gate::Unlock_Lobby_Pet_Menu,   Gate::Unlock_Lobby_Collection,  Gate::Unlock_Lobby_Legacy,
    Gate::Unlock_Field_DailyStage, Gate::Unlock_Field_WantedStage, Gate::Unlock_ItemBook,
    Gate::Unlock_Coupon,           Gate::Unlock_Field_RiftStage,   Gate::Unlock_Level_AutoBattle,
    Gate::Unlock_Level_RaidStage,  Gate::Unlock_Level_ThiefStage,  Gate::Unlock_Level_RiftHardStage,
    Gate::Unlock_Level_TimeReward, Gate::Unlock_Level_TripStage,   Gate::Unlock_Level_PrisonStage,
};

} // namespace

// The last day that began in time wins. With day 1 begun at 0, day 2 at 50000 and day 4 at 200000,
// second 60000 falls on day 2.
int Milestones::DayAt(double seconds) const {
    int day = 1;
    for (const auto& [number, began] : days) {
        if (began <= seconds) {
            day = number;
        }
    }
    return day;
}

void WriteBossClears(const Milestones& passed, std::ostream& out) {
    constexpr double kMinute = 60;
    const Road road;
    out << "Stage\tDay\tMinutes_Played\n";
    for (const auto& [stageId, clear] : passed.stages) {
        if (IsBossStage(road.Row(stageId))) {
            // The day is looked up by reachedAt because the starts of the days include the nights
            // too. The minutes leave the nights out: 5400 played seconds print as 90.
            out << fmt::format("{}\t{}\t{:.0f}\n", stageId, passed.DayAt(clear.reachedAt), clear.playedAt / kMinute);
        }
    }
}

Timeline::Timeline(Playtest& game, std::ostream& out) : game(game), out(out), start(game.GetClock().UtcNow()) {}

double Timeline::Seconds() const {
    return (game.GetClock().UtcNow() - start).TotalSeconds();
}

// Sees just the state of the moment: a level that rises from 3 to 5 between two calls leaves no
// entry for 4.
void Timeline::Update() {
    const UserData& user = CDataManager::userData();
    const Road road;
    Reach(passed.steps, "step", user.guideMissionData.guideMissionNumber);
    Reach(passed.levels, "level", user.playerData.level);
    // The cap keeps the lookup on the road when the possible stage lies past the last one.
    Reach(passed.chapters, "chapter",
          road.Row(std::min(road.kind().PossibleStage(CDataManager::userData()), road.StageCount())).chapterId);
    for (const char* gate : kGates) {
        if (!passed.contents.contains(gate) && CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey(gate), false)) {
            passed.contents[gate] = Seconds();
            Print(fmt::format("opens {}", std::string_view(gate).substr(kGatePrefix.size())));
        }
    }
}

// Moves no clock. The game's clock has to pass the same time, or played time would jump back.
void Timeline::Rest(double seconds) {
    restedSeconds += seconds;
}

void Timeline::BeginDay() {
    const DateTime now = game.GetClock().UtcNow();
    // Counts calendar dates, not spans of 24 hours: a start at 22:00 makes 06:00 the next morning
    // day 2. Dates on which he did not play leave gaps in the numbers.
    const int day = static_cast<int>((now.Date() - start.Date()).TotalSeconds() / kSecondsPerDay) + 1;
    if (passed.days.try_emplace(day, Seconds()).second) {
        constexpr std::array kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        Print(fmt::format("day {}, {} {}", day, kWeekdays.at(static_cast<size_t>(now.GetDayOfWeek())),
                          now.ToString("yyyy-MM-dd")));
    }
}

// Overwrites an earlier entry, so the caller must report a stage's first win only.
void Timeline::NoteFirstClear(int stageId, double fightSeconds, int lossesBefore) {
    passed.stages[stageId] = {Seconds(), PlayedSeconds(), fightSeconds, lossesBefore};
    Print(fmt::format("stage {} won in {:.0f} s at try {}", stageId, fightSeconds, lossesBefore + 1));
}

void Timeline::NoteTrials(int runs) {
    const std::string today = game.GetClock().UtcNow().ToIsoString().substr(0, 10);
    // The exchange stores today's date and hands back the one before, so later calls on the same
    // UTC date print nothing.
    if (std::exchange(lastTrialsDay, today) != today) {
        Print(fmt::format("weapon trials: {} runs", runs));
    }
}

void Timeline::NoteLadderClear(eStageBattleType type, int stageId) {
    // A kind not seen before starts at 0, so its first win at a positive stage counts as a new
    // best.
    if (int& best = passed.specialStages[type]; stageId > best) {
        best = stageId;
        Print(fmt::format("{} {} won", ToText(type), stageId));
    }
}

void Timeline::NoteRaidClear(int stageId) {
    // Set here as well, since a win below his best prints nothing.
    lastNewsAt = PlayedSeconds();
    NoteLadderClear(eStageBattleType::RaidStage, stageId);
}

void Timeline::NoteGrade(std::string_view subType, int rarity, int grade) {
    Print(fmt::format("{} of rarity {} at grade {}", subType, rarity, grade));
}

void Timeline::NoteChores(int rewards) {
    if (rewards > 0) {
        Print(fmt::format("took {} rewards from the mail, the calendars and the time rewards", rewards));
    }
}

void Timeline::Reach(std::map<int, double>& times, std::string_view what, int number) {
    if (times.try_emplace(number, Seconds()).second) {
        Print(fmt::format("{} {}", what, number));
    }
}

void Timeline::Print(std::string_view news) {
    lastNewsAt = PlayedSeconds();
    out << Define::GetClockTimeString_WithHour(lastNewsAt) << "  " << news << std::endl;
}

} // namespace varnok
