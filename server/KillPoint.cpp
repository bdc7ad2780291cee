/*
 * Raises SIGKILL at the chosen step, so no handler, destructor or exit routine runs.
 */
#include "server/KillPoint.h"

#include <csignal>
#include <cstdlib>

namespace varnok::server {

void KillPoint(std::string_view step) {
    const char* chosen = std::getenv("VARNOK_KILL_AT");
    if (chosen && step == chosen) {
        ::raise(SIGKILL);
    }
}

} // namespace varnok::server
