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
    return limit.rlim_cur > 2 * kSpare ? limit.rlim_cur - kSpare : kSpare;
}

} // namespace

DescriptorBudget::DescriptorBudget(bool withChat) : withChat(withChat), forClients(DescriptorsForClients()) {}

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
