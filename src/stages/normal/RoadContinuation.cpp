#include "stages/normal/RoadContinuation.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {
namespace {

// Titles of the countdown.

// Refusals.

const std::string& Text(int id) {
    return CDataManager::GetStrExTableLocale(id);
}

std::string WithNextChapter(int textId, const Road& road, int stageId) {
    const bool isNamed = stageId + 1 < road.StageCount();
    return Format(Text(textId),
                  isNamed ? CDataManager::GetStrTableLocale(road.Row(stageId + 1).chapterNameDescId) : "");
}

Continuation OutOfRepeats() {
    return {ResultExit::Lobby, Continuation::kLongWait, Text(TextId::RepeatsUsedUp), true};
}

Continuation ChooseNextStage(const UserData& user, const Road& road, int stageId) {
    const bool isLast = stageId >= road.StageCount();
    Continuation choice = Continuation::ToNextStage();
    if (isLast || road.IsBarred(user, stageId + 1)) {
        const int seconds = isLast ? Continuation::kLongWait : Continuation::kShortWait;
        const Continuation replay{ResultExit::Replay, seconds, Text(isLast ? TextId::LastStage : TextId::NextUsedUp)};
        choice = road.IsUsedUp(user, stageId) ? OutOfRepeats() : replay;
    } else if (road.IsHardGateClosedAfter(user, stageId)) {
        SetRepeatStageState(eRepeatStageState::ExitLobby);
        const std::string title = WithNextChapter(TextId::HardGate, road, stageId) + Text(TextId::HardGateCount);
        choice = {ResultExit::Lobby, Continuation::kLongWait, title, road.IsUsedUp(user, stageId)};
    }
    choice.isNextRefused = choice.exit != ResultExit::NextStage;
    return choice;
}

} // namespace

eRepeatStageState GetRepeatStageState() {
    return static_cast<eRepeatStageState>(Prefs().GetInt(PreferenceKey::kNormalStageRepeat));
}

void SetRepeatStageState(eRepeatStageState state) {
    Prefs().SetInt(PreferenceKey::kNormalStageRepeat, static_cast<int>(state));
}

bool IsCalledBackByGuide(const Road& road, int stageId) {
    return !road.IsHard() && stageId == 1 && CGuideMissionManager::Instance().IsCompleteGuideMission();
}

std::optional<std::string> FindReplayRefusal(const UserData& user, const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        return Text(TextId::ClaimGuideFirst);
    }
    return road.IsUsedUp(user, stageId) ? std::optional(Text(TextId::NoRepeatLeft)) : std::nullopt;
}

std::optional<std::string> FindNextStageRefusal(const UserData& user, const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        return Text(TextId::ClaimGuideFirst);
    }
    if (stageId >= road.StageCount()) {
        return Text(TextId::NoNextStage);
    }
    if (road.IsBarred(user, stageId + 1)) {
        return Text(TextId::NoRepeatLeft);
    }
    if (road.IsHardGateClosedAfter(user, stageId)) {
        return WithNextChapter(TextId::ClearNormalFirst, road, stageId);
    }
    return std::nullopt;
}

Continuation ChooseContinuation(const UserData& user, const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        SetRepeatStageState(eRepeatStageState::ExitLobby);
        return {ResultExit::Lobby, Continuation::kLongWait, Text(TextId::GuideWaits)};
    }
    switch (GetRepeatStageState()) {
    case eRepeatStageState::RepeatCurrent:
        return road.IsUsedUp(user, stageId) ? OutOfRepeats() : Continuation::ToReplay();
    case eRepeatStageState::NextStage:
        return ChooseNextStage(user, road, stageId);
    case eRepeatStageState::ExitLobby:
        break;
    }
    return Continuation::ToLobby();
}

} // namespace varnok
