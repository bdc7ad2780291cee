#include "tools/playtest/bot/Timeline.h"

#include <ostream>

#include <fmt/format.h>

#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "rules/stages/Road.h"
#include "state/UserData.h"

namespace varnok {

Timeline::Timeline(Playtest& game, std::ostream& out) : game(game), out(out), start(game.GetClock().UtcNow()) {}

double Timeline::Seconds() const {
    return (game.GetClock().UtcNow() - start).TotalSeconds();
}

void Timeline::Update() {
    const UserData& user = CDataManager::userData();
    const Road road;
    Reach(passed.steps, "step", user.guideMissionData.guideMissionNumber);
    Reach(passed.levels, "level", user.playerData.level);
    Reach(passed.chapters, "chapter",
          road.Row(std::min(road.kind().PossibleStage(CDataManager::userData()), road.StageCount())).chapterId);
}

void Timeline::NoteFirstClear(int stageId, double fightSeconds, int lossesBefore) {
    passed.stages[stageId] = {Seconds(), fightSeconds, lossesBefore};
    Print(fmt::format("stage {} won in {:.0f} s at try {}", stageId, fightSeconds, lossesBefore + 1));
}

void Timeline::NoteTrials(int runs) {
    const std::string today = game.GetClock().UtcNow().ToIsoString().substr(0, 10);
    if (std::exchange(lastTrialsDay, today) != today) {
        Print(fmt::format("weapon trials: {} runs", runs));
    }
}

void Timeline::NoteLadderClear(eStageBattleType type, int stageId) {
    Print(fmt::format("{} {} won", ToText(type), stageId));
}

void Timeline::Reach(std::map<int, double>& times, std::string_view what, int number) {
    if (times.try_emplace(number, Seconds()).second) {
        Print(fmt::format("{} {}", what, number));
    }
}

void Timeline::Print(std::string_view news) {
    lastNewsAt = Seconds();
    out << Define::GetClockTimeString_WithHour(lastNewsAt) << "  " << news << std::endl;
}

} // namespace varnok
