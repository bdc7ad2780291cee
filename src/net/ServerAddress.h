#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

/// Why `address` cannot be a server to play on, or nothing when it can. It takes http:// or https://, a host, and
/// then at most a port and a path, like http://HOST:8080.
std::optional<std::string> WhyNotServerAddress(std::string_view address);

} // namespace varnok
