#include "stages/normal/RoadContinuation.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {
namespace {

// Titles of the countdown.
constexpr int kGuideWaitsText = 445;
constexpr int kRepeatsUsedUpText = 447;
constexpr int kLastStageText = 448;
constexpr int kNextUsedUpText = 449;
constexpr int kHardGateText = 450;
constexpr int kHardGateCountText = 451;

// Refusals.
constexpr int kClaimGuideFirstText = 452;
constexpr int kNoRepeatLeftText = 453;
constexpr int kNoNextStageText = 454;
constexpr int kClearNormalFirstText = 455;

const std::string& Text(int id) {
    return CDataManager::GetStrExTableLocale(id);
}

std::string WithNextChapter(int textId, const Road& road, int stageId) {
    const bool isNamed = stageId + 1 < road.StageCount();
    return Format(Text(textId),
                  isNamed ? CDataManager::GetStrTableLocale(road.Row(stageId + 1).chapterNameDescId) : "");
}

Continuation OutOfRepeats() {
    return {ResultExit::Lobby, Continuation::kLongWait, Text(kRepeatsUsedUpText), true};
}

Continuation ChooseNextStage(const Road& road, int stageId) {
    const bool isLast = stageId >= road.StageCount();
    Continuation choice = Continuation::ToNextStage();
    if (isLast || road.IsBarred(stageId + 1)) {
        const int seconds = isLast ? Continuation::kLongWait : Continuation::kShortWait;
        const Continuation replay{ResultExit::Replay, seconds, Text(isLast ? kLastStageText : kNextUsedUpText)};
        choice = road.IsUsedUp(stageId) ? OutOfRepeats() : replay;
    } else if (road.IsHardGateClosedAfter(stageId)) {
        SetRepeatStageState(eRepeatStageState::ExitLobby);
        const std::string title = WithNextChapter(kHardGateText, road, stageId) + Text(kHardGateCountText);
        choice = {ResultExit::Lobby, Continuation::kLongWait, title, road.IsUsedUp(stageId)};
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

std::optional<std::string> FindReplayRefusal(const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        return Text(kClaimGuideFirstText);
    }
    return road.IsUsedUp(stageId) ? std::optional(Text(kNoRepeatLeftText)) : std::nullopt;
}

std::optional<std::string> FindNextStageRefusal(const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        return Text(kClaimGuideFirstText);
    }
    if (stageId >= road.StageCount()) {
        return Text(kNoNextStageText);
    }
    if (road.IsBarred(stageId + 1)) {
        return Text(kNoRepeatLeftText);
    }
    if (road.IsHardGateClosedAfter(stageId)) {
        return WithNextChapter(kClearNormalFirstText, road, stageId);
    }
    return std::nullopt;
}

Continuation ChooseContinuation(const Road& road, int stageId) {
    if (IsCalledBackByGuide(road, stageId)) {
        SetRepeatStageState(eRepeatStageState::ExitLobby);
        return {ResultExit::Lobby, Continuation::kLongWait, Text(kGuideWaitsText)};
    }
    switch (GetRepeatStageState()) {
    case eRepeatStageState::RepeatCurrent:
        return road.IsUsedUp(stageId) ? OutOfRepeats() : Continuation::ToReplay();
    case eRepeatStageState::NextStage:
        return ChooseNextStage(road, stageId);
    default:
        return Continuation::ToLobby();
    }
}

} // namespace varnok
