#pragma once

#include "base/eInGameEventType.h"
#include "base/eStageBattleType.h"

namespace varnok {

/// What the running event multiplies that reward of that kind of stage by; 1 while there is none.
int GetInGameEventValue(eInGameEventType type, eStageBattleType stage);

inline bool IsInGameEventType(eInGameEventType type, eStageBattleType stage) {
    return GetInGameEventValue(type, stage) > 1;
}

} // namespace varnok
