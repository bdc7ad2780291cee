#pragma once

#include <optional>

#include "rules/Refusal.h"
#include "rules/stages/Road.h"
#include "stages/results/Continuation.h"

// How the player may go on after winning a normal or hard stage.

namespace varnok {

/// What the battle's repeat button is set to.
enum class eRepeatStageState { ExitLobby, RepeatCurrent, NextStage };

eRepeatStageState GetRepeatStageState();
void SetRepeatStageState(eRepeatStageState state);

/// The first stage was won, and the guide's reward waits in the lobby.
bool IsCalledBackByGuide(const UserData& user, const Road& road, int stageId);

// Why a button is refused; nothing while it may be pressed.
std::optional<Refusal> FindReplayRefusal(const UserData& user, const Road& road, int stageId);
std::optional<Refusal> FindNextStageRefusal(const UserData& user, const Road& road, int stageId);

/// Follows the repeat button as far as the rules allow. The guide and a closed hard gate switch that button off.
Continuation ChooseContinuation(const UserData& user, const Road& road, int stageId);

} // namespace varnok
