#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "base/eStageBattleType.h"
#include "tools/playtest/Playtest.h"

namespace varnok {

/// The first win of a normal stage.
struct FirstClear {
    double reachedAt = 0;
    /// The same, less the nights away.
    double playedAt = 0;
    double fightSeconds = 0;
    int lossesBefore = 0;
};

/// When the bot got where, in seconds of game time since the title.
struct Milestones {
    std::map<int, double> steps; ///< When each became the guide's current one.
    std::map<int, double> levels;
    std::map<int, double> chapters;
    std::map<int, FirstClear> stages;
    /// When each gate of ContentsUnlockKey first stood open.
    std::map<std::string, double> contents;
    /// The highest stage won of each kind but the road.
    std::map<eStageBattleType, int> specialStages;
    /// When each day's play began.
    std::map<int, double> days;

    /// The day, counted from 1, on which that much game time had passed.
    int DayAt(double seconds) const;
};

/// Writes the first clear of each boss on the road, as the pace model's test compares them: a header, then a line of
/// stage, day and minutes played for each.
void WriteBossClears(const Milestones& passed, std::ostream& out);

/// Notes the player's milestones, and prints each as it is passed.
class Timeline {
public:
    Timeline(Playtest& game, std::ostream& out);

    double Seconds() const;
    /// Game time less the nights away.
    double PlayedSeconds() const { return Seconds() - restedSeconds; }
    double SecondsSinceNews() const { return PlayedSeconds() - lastNewsAt; }
    const Milestones& Passed() const { return passed; }
    /// The day of play, counted from 1.
    int Today() const { return passed.days.empty() ? 1 : passed.days.rbegin()->first; }

    /// Looks at the guide step, the level, the chapter and the gates.
    void Update();
    /// The player is away for so long, and comes back on a new day.
    void Rest(double seconds);
    void BeginDay();
    /// What the day's chores brought in.
    void NoteChores(int rewards);
    void NoteFirstClear(int stageId, double fightSeconds, int lossesBefore);
    /// A series of weapon trials, the first of each day.
    void NoteTrials(int runs);
    /// An item that he wears has risen to a grade.
    void NoteGrade(std::string_view subType, int rarity, int grade);
    /// A win of a special kind, printed when it is the highest of its kind yet.
    void NoteLadderClear(eStageBattleType type, int stageId);
    /// A raid boss beaten: news even when it is not his best, since each Monday the raid starts again from the first.
    void NoteRaidClear(int stageId);

private:
    void Reach(std::map<int, double>& times, std::string_view what, int number);
    void Print(std::string_view news);

    Playtest& game;
    std::ostream& out;
    const DateTime start;
    Milestones passed;
    double lastNewsAt = 0;
    double restedSeconds = 0;
    std::string lastTrialsDay;
};

} // namespace varnok
