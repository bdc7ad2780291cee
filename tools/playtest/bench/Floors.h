#pragma once

#include <filesystem>

#include "tools/playtest/bench/Stopwatch.h"

namespace varnok {

/// What a save cannot go below on this machine, each the median of `runs`.
/// One transaction that replaces a small row, in a new file kept as the server keeps its store.
double TimeBareCommit(const std::filesystem::path& folder, TimeKind kind, int runs);
/// A byte sent over loopback TCP and read back, on a connection that stays open.
double TimeLoopbackRoundTrip(TimeKind kind, int runs);

} // namespace varnok
