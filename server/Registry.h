#pragma once

#include <optional>
#include <string_view>

#include "base/Json.h"
#include "server/PlayerLog.h"
#include "server/Time.h"

namespace varnok::server {

class Store;

/// The platform's side of sign-in: guests, provider accounts, conflicts, maintenance and barring. Any thread may call.
class Registry {
public:
    /// Tells the log of each player that it makes.
    Registry(Store& store, Clock clock, const PlayerLog& log) : store(store), clock(std::move(clock)), log(log) {}

    /// The answer to the call at `path`, whatever happens; none when there is no such call.
    std::optional<Json> Answer(std::string_view path, std::string_view body);

    static Json Failure(std::string_view code, std::string_view reason);

private:
    Store& store;
    Clock clock;
    const PlayerLog& log;
};

} // namespace varnok::server
