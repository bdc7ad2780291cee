/*
 * Builds the plain continuations, each pairing an exit with its wait and localized countdown
 * title: ten seconds for the lobby, five for replay and next stage, with both refusal flags left
 * false.
 */
#include "stages/results/Continuation.h"

#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {} // namespace

Continuation Continuation::ToLobby() {
    return {ResultExit::Lobby, kLongWait, CDataManager::GetStrExTableLocale(TextId::ToLobbyIn)};
}

Continuation Continuation::ToReplay() {
    return {ResultExit::Replay, kShortWait, CDataManager::GetStrExTableLocale(TextId::ToReplayIn)};
}

Continuation Continuation::ToNextStage() {
    return {ResultExit::NextStage, kShortWait, CDataManager::GetStrExTableLocale(TextId::ToNextStageIn)};
}

} // namespace varnok
