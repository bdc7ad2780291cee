#pragma once

#include "engine/Slot.h"

namespace varnok {

/// True while the scene has only idle motion. In software, an untouched screen then draws a third of its frames.
inline Slot<bool()> actIsSceneAtRest;

} // namespace varnok
