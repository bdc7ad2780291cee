/*
 * Looks up the multiplier of a running event by the clock, falling back to 1 so that callers can
 * multiply without a test.
 */
#include "rules/stages/InGameEvents.h"

#include "core/CTimeManager.h"
#include "data/CDataManager.h"

namespace varnok {

int GetInGameEventValue(eInGameEventType type, eStageBattleType stage) {
    const DateTime now = CTimeManager::Now();
    for (const auto& [id, event] : CDataManager::dicInGameEventTable) {
        // Both end times count, and the first match wins.
        if (event.isEvent && event.eventType == ToName(type) && event.eventStage == ToName(stage) &&
            event.eventStartTime <= now && now <= event.eventEndTime) {
            return event.eventValue;
        }
    }
    return 1;
}

} // namespace varnok
