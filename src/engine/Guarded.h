#pragma once

#include <exception>

#include "base/Log.h"

namespace varnok {

/// Runs a piece of the game. A failure in it is reported and ends that piece only: the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportError(failure.what());
    }
}

} // namespace varnok
