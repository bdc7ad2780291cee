#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/RandomSource.h"
#include "server/PlayerLog.h"
#include "server/Refusal.h"
#include "server/ReplyMemory.h"
#include "server/Time.h"

namespace varnok::server {

class Catalogue;
class Store;

/// Carries out the game's commands: checks who is asking, and runs the handler on a snapshot of the store, or in one
/// transaction when it writes. Any thread may call.
class CommandService {
public:
    /// Tells the log of each game that signs in, and of each barred player that tries to.
    CommandService(Store& store, Catalogue& catalogue, Clock clock, uint64_t randomSeed, const PlayerLog& log);

    /// The reply as JSON text, whatever happens but for the replies' memory, which throws ReplyMemory::Exhausted. When
    /// it says success, the command's changes are on disk.
    std::string Execute(std::string_view name, std::optional<std::string_view> data, ReplyMemory::Charge& reply);

    static Json ReplyFor(const Refusal& refusal);

private:
    /// The return value.
    std::string Run(std::string_view name, std::optional<std::string_view> data, ReplyMemory::Charge& reply);

    Store& store;
    Catalogue& catalogue;
    Clock clock;
    /// Used only under the write lock, which keeps other threads out.
    RandomSource random;
    const PlayerLog& log;
};

} // namespace varnok::server
