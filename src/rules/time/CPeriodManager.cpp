/*
 * Links the game clock to the period rules: on creation it subscribes to CTimeManager, whose
 * passed seconds end up in CountPlayTime and whose ticks end up in RunDueResets.
 */
#include "rules/time/CPeriodManager.h"

#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "rules/time/PeriodChecks.h"

namespace varnok {

void CPeriodManager::AddGameConnectTime(float dt) {
    const CDataManager* data = CDataManager::Instance();
    // Seconds that pass while this is false are dropped, not kept for later.
    if (data && data->isReceiveOfflineReward) {
        CountPlayTime(CDataManager::userData(), dt);
    }
}

void CPeriodManager::CheckPeriodResets(DateTime currentDateTime) {
    RunDueResets(CDataManager::userData(), currentDateTime);
}

void CPeriodManager::OnCreated() {
    KeepAcrossScenes();
    CTimeManager& clock = CTimeManager::Instance();
    clock.timePassed.Add(*this, [this](float seconds) { AddGameConnectTime(seconds); });
    clock.ticked.Add(*this, [this](DateTime now) { CheckPeriodResets(now); });
}

} // namespace varnok
