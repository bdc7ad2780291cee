/*
 * Decides how play goes on after a won road stage. ChooseContinuation turns the stored repeat
 * setting into an exit, a wait and a title, while the two refusal functions answer the buttons
 * with a reason or with nothing. All three ask about the guide first. ChooseContinuation can also
 * rewrite the setting, so it is more than a query.
 */
#include "stages/normal/RoadContinuation.h"

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/guide/GuideSteps.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {
namespace {

const std::string& Text(int id) {
    return CDataManager::GetStrExTableLocale(id);
}

/// A text whose place holds the name of the chapter after the stage; the last stage has none to name.
Refusal WithNextChapter(int textId, const Road& road, int stageId) {
    const bool isNamed = stageId + 1 < road.StageCount();
    return {textId, {isNamed ? CDataManager::GetStrTableLocale(road.Row(stageId + 1).chapterNameDescId) : ""}};
}

// The closing true stands where ChooseNextStage passes IsUsedUp: this stage can't be replayed
// either.
Continuation OutOfRepeats() {
    return {ResultExit::Lobby, Continuation::kLongWait, Text(TextId::RepeatsUsedUp), true};
}

Continuation ChooseNextStage(const UserData& user, const Road& road, int stageId) {
    const bool isLast = stageId >= road.StageCount();
    Continuation choice = Continuation::ToNextStage();
    // The last stage is tested first, so IsBarred isn't asked about a stage past the end. On a
    // road of 100 stages, winning 100 gives the long wait; winning 40 while 41 is barred gives the
    // short one. Both replay the stage if it has repeats left and otherwise go to the lobby.
    if (isLast || road.IsBarred(user, stageId + 1)) {
        const int seconds = isLast ? Continuation::kLongWait : Continuation::kShortWait;
        const Continuation replay{ResultExit::Replay, seconds, Text(isLast ? TextId::LastStage : TextId::NextUsedUp)};
        choice = road.IsUsedUp(user, stageId) ? OutOfRepeats() : replay;
    } else if (road.IsHardGateClosedAfter(user, stageId)) {
        // The setting is stored, so later wins also end in the lobby until it is changed again.
        SetRepeatStageState(eRepeatStageState::ExitLobby);
        const std::string title =
            WithNextChapter(TextId::HardGate, road, stageId).GetMessage() + Text(TextId::HardGateCount);
        choice = {ResultExit::Lobby, Continuation::kLongWait, title, road.IsUsedUp(user, stageId)};
    }
    // Worked out from the final choice, so each way that doesn't lead to the next stage also
    // refuses its button.
    choice.isNextRefused = choice.exit != ResultExit::NextStage;
    return choice;
}

} // namespace

eRepeatStageState GetRepeatStageState() {
    // The enumerator's number is what is stored (ExitLobby 0, RepeatCurrent 1, NextStage 2), so
    // reordering the enum would change the meaning of saved settings.
    return static_cast<eRepeatStageState>(Prefs().GetInt(PreferenceKey::kNormalStageRepeat));
}

void SetRepeatStageState(eRepeatStageState state) {
    Prefs().SetInt(PreferenceKey::kNormalStageRepeat, static_cast<int>(state));
}

bool IsCalledBackByGuide(const UserData& user, const Road& road, int stageId) {
    return !road.IsHard() && stageId == 1 && IsGuideStepComplete(user, CDataManager::dicGuideMissionTable);
}

std::optional<Refusal> FindReplayRefusal(const UserData& user, const Road& road, int stageId) {
    // The guide outranks the count of repeats, so its message is the one shown when both apply.
    if (IsCalledBackByGuide(user, road, stageId)) {
        return Refusal{TextId::ClaimGuideFirst};
    }
    return road.IsUsedUp(user, stageId) ? std::optional(Refusal{TextId::NoRepeatLeft}) : std::nullopt;
}

std::optional<Refusal> FindNextStageRefusal(const UserData& user, const Road& road, int stageId) {
    if (IsCalledBackByGuide(user, road, stageId)) {
        return Refusal{TextId::ClaimGuideFirst};
    }
    // Has to come before the checks below, which ask about the stage after this one.
    if (stageId >= road.StageCount()) {
        return Refusal{TextId::NoNextStage};
    }
    if (road.IsBarred(user, stageId + 1)) {
        return Refusal{TextId::NoRepeatLeft};
    }
    if (road.IsHardGateClosedAfter(user, stageId)) {
        return WithNextChapter(TextId::ClearNormalFirst, road, stageId);
    }
    return std::nullopt;
}

Continuation ChooseContinuation(const UserData& user, const Road& road, int stageId) {
    if (IsCalledBackByGuide(user, road, stageId)) {
        // Switches the repeat button off, so that the battles after this one don't run on by
        // themselves.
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
    // Also reached by a stored number that matches no enumerator.
    return Continuation::ToLobby();
}

} // namespace varnok
