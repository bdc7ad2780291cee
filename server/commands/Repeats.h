#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Fields.h"

namespace varnok::server {

class StoreAccess;

/// The request id that a write carries, once it is known to be one; none from a client that sends none.
std::optional<std::string> RequestIdOf(const Fields& fields);

/// The return value with which the server answered the request, when it has carried it out already. A request id that
/// the player gave another command is refused.
std::optional<std::string> FirstAnswer(StoreAccess& store, int64_t usn, std::string_view requestId,
                                       std::string_view command);

} // namespace varnok::server
