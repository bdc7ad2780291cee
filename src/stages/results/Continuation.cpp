#include "stages/results/Continuation.h"

#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr int kToLobbyText = 435;
constexpr int kToReplayText = 436;
constexpr int kToNextStageText = 437;

} // namespace

Continuation Continuation::ToLobby() {
    return {ResultExit::Lobby, kLongWait, CDataManager::GetStrExTableLocale(kToLobbyText)};
}

Continuation Continuation::ToReplay() {
    return {ResultExit::Replay, kShortWait, CDataManager::GetStrExTableLocale(kToReplayText)};
}

Continuation Continuation::ToNextStage() {
    return {ResultExit::NextStage, kShortWait, CDataManager::GetStrExTableLocale(kToNextStageText)};
}

} // namespace varnok
