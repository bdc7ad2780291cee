#pragma once

#include <vector>

#include "protocol/BackendReturnObject.h"
#include "sdk/PlatformTypes.h"

namespace varnok {

/// Asks how far the other player of a conflict has come.
Json ConflictSummaryRequest(int64_t otherPlayerId);

/// A line for each value that the reply holds; none for a failed or empty reply.
std::vector<ConflictLine> ReadConflictSummary(const BackendReturnObject& reply);

} // namespace varnok
