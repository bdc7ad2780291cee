#pragma once

namespace varnok {

/// Whether the settings keep the signed-in account out of the rankings.
bool IsCheckTestDevice();

} // namespace varnok
