#pragma once

#include <cstddef>
#include <optional>

namespace varnok::server {

/// How the process's descriptors are shared out between the clients of the HTTP side and those of the chat, so that
/// silent clients of one side cannot shut out the other's. A few are kept back for the database, the charts, the
/// listening sockets and the threads' own. The process's limit is read when the budget is made.
class DescriptorBudget {
public:
    static constexpr size_t kSpare = 64;
    /// The chat takes at most this part of the descriptors left for clients.
    static constexpr size_t kChatShareDivisor = 4;

    explicit DescriptorBudget(bool withChat);

    /// The process's limit at which the budget leaves HTTP `httpConnections` and, when it is more than none, the chat
    /// `chatLinks`.
    static size_t LimitFor(size_t httpConnections, size_t chatLinks);
    /// Raises the process's own limit to `wanted`, as far as the system's hard limit lets it, and never lowers it.
    static void RaiseLimit(size_t wanted);

    /// No more than `wanted`, and no more than the budget leaves to each side.
    size_t HttpConnections(size_t wanted) const;
    size_t ChatLinks(size_t wanted) const;

private:
    bool withChat;
    /// None when the process has no limit.
    std::optional<size_t> forClients;
};

} // namespace varnok::server
