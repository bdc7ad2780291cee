#pragma once

#include <string>

#include "base/Json.h"
#include "protocol/ZRNetAPI.h"

// The ids that let the server answer a request it has applied already instead of applying it again, and the order
// in which the saves of one login were made.

namespace varnok {

/// The commands that change what the server holds, but for a score: its "rid" names the board.
bool CarriesRequestId(const ZRNetAPI& cmd, const Json& data);
/// The commands that carry their place in the order of the saves.
bool IsSave(const ZRNetAPI& cmd);

/// New at every call: a part that no other run of the game shares, then a count.
std::string MakeRequestId();

} // namespace varnok
