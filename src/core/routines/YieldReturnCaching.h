#pragma once

#include <cstdint>

#include "engine/Routine.h"

/// Waits of game time in whole milliseconds. A wait is a small value, so there is nothing to keep between calls.
namespace varnok::YieldReturnCaching {

Wait WaitForMilliSeconds(uint32_t a_nMilliSecond);

/// Cut to whole milliseconds, and at least one. A negative duration waits for the next frame.
Wait WaitForSeconds(float a_fSeconds);

} // namespace varnok::YieldReturnCaching
