#pragma once

#include "base/EnumNames.h"

namespace varnok {

/// The rewards that a timed event can multiply.
enum class eInGameEventType {
    Exp,
    Item,
    Gem,
    TrainingPoint,
    Gold,
    DemonSoul,
};
VARNOK_ENUM_NAMES(eInGameEventType, Exp, Item, Gem, TrainingPoint, Gold, DemonSoul)

} // namespace varnok
