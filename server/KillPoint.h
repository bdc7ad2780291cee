#pragma once

#include <string_view>

namespace varnok::server {

/// Ends the process at once, as a kill or a power cut would, when the environment's VARNOK_KILL_AT names this step, so
/// that the tests see what a backup or a restore stopped there leaves. Does nothing otherwise.
void KillPoint(std::string_view step);

} // namespace varnok::server
