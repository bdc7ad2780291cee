#pragma once

#include <string>

namespace varnok::server {

/// A player's 1 KB saves of one table, as an older client and as today's sends them, beside the saves of a claim: its
/// 2 to 4 tables in one batch, and the same tables saved one by one, timed in turn.
void MeasureBatchSaves(const std::string& address, int runs);

} // namespace varnok::server
