#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/RandomSource.h"
#include "server/Refusal.h"
#include "server/Time.h"

namespace varnok::server {

class Catalogue;
class Store;

/// Carries out the game's commands: checks who is asking, and runs the handler in one transaction. Any thread may call.
class CommandService {
public:
    CommandService(Store& store, Catalogue& catalogue, Clock clock, uint64_t randomSeed);

    /// The reply, whatever happens. When it says success, the command's changes are on disk.
    Json Execute(std::string_view name, std::optional<std::string_view> data);

    static Json ReplyFor(const Refusal& refusal);

private:
    Json Run(std::string_view name, std::optional<std::string_view> data);

    Store& store;
    Catalogue& catalogue;
    Clock clock;
    /// Used only inside a transaction, which keeps other threads out.
    RandomSource random;
};

} // namespace varnok::server
