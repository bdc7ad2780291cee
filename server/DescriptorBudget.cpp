/*
 * Divides the process's soft descriptor limit between HTTP and chat clients, and works out the
 * limit that given numbers of them need. The limit is read once, in the constructor, so RaiseLimit
 * affects only budgets made after it.
 */
#include "server/DescriptorBudget.h"

#include <algorithm>

#include <sys/resource.h>

namespace varnok::server {
namespace {

std::optional<size_t> DescriptorsForClients() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    constexpr size_t kSpare = DescriptorBudget::kSpare;
    // A limit of 1024 leaves 960. At 128 or less the result stays 64, so the unsigned subtraction
    // cannot wrap.
    return limit.rlim_cur > 2 * kSpare ? limit.rlim_cur - kSpare : kSpare;
}

} // namespace

DescriptorBudget::DescriptorBudget(bool withChat) : withChat(withChat), forClients(DescriptorsForClients()) {}

size_t DescriptorBudget::LimitFor(size_t httpConnections, size_t chatLinks) {
    if (chatLinks == 0) {
        return httpConnections + kSpare;
    }
    // The chat's share is rounded down, so HTTP's is rounded up: the least whose share past the chat's is enough.
    const size_t forHttp =
        httpConnections == 0 ? 0 : (httpConnections - 1) * kChatShareDivisor / (kChatShareDivisor - 1) + 1;
    // For 100 HTTP connections and 10 chat links, HTTP needs 133 and the chat 40, so the limit is
    // 133 + 64 = 197. Read back, 133 splits into 33 for the chat and 100 for HTTP.
    return std::max(forHttp, chatLinks * kChatShareDivisor) + kSpare;
}

void DescriptorBudget::RaiseLimit(size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) {
        return;
    }
    // Asking for more than the hard limit could fail the whole call and raise nothing.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min<rlim_t>(wanted, limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

size_t DescriptorBudget::ChatLinks(size_t wanted) const {
    return forClients ? std::min(wanted, *forClients / kChatShareDivisor) : wanted;
}

size_t DescriptorBudget::HttpConnections(size_t wanted) const {
    if (!forClients) {
        return wanted;
    }
    return std::min(wanted, withChat ? *forClients - *forClients / kChatShareDivisor : *forClients);
}

} // namespace varnok::server
