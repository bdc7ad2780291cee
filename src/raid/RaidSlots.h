#pragma once

#include "engine/Object.h"

namespace varnok {

/// Hands the raid's tab to its card in the battle window, and its result to the raid scene.
void FillRaidSlots(const Lifetime& owner);

} // namespace varnok
