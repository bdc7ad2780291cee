/*
 * Checks the form of an address from left to right, scheme, host, then port, and gives the reason
 * for the first part that fails, without contacting anything.
 */
#include "net/ServerAddress.h"

#include <charconv>

namespace varnok {
namespace {

bool IsHostName(std::string_view host) {
    const auto allowed = [](char letter) {
        // isalnum is undefined for negative values, which a plain char outside ASCII may have,
        // hence the cast.
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.';
    };
    const bool isBracketed = host.size() > 2 && host.front() == '[' && host.back() == ']'; // An IPv6 address.
    if (isBracketed) {
        host = host.substr(1, host.size() - 2);
        return host.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
    }
    return !host.empty() && std::ranges::all_of(host, allowed);
}

bool IsPort(std::string_view digits) {
    constexpr int kHighestPort = 65535;
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The end check refuses "80a", and the error covers an empty text and a number too big for an
    // int.
    return error == std::errc() && end == digits.data() + digits.size() && port >= 1 && port <= kHighestPort;
}

} // namespace

std::optional<std::string> WhyNotServerAddress(std::string_view address) {
    std::string_view rest = address;
    if (!rest.starts_with("http://") && !rest.starts_with("https://")) {
        return "a server's address begins with http:// or https://, like http://HOST:8080";
    }
    rest.remove_prefix(rest.find("//") + 2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t colon = authority.rfind(':');
    // A colon inside brackets belongs to the IPv6 address: in "[::1]" a "]" follows the last
    // colon, so there is no port, while "[::1]:8080" has one.
    const bool hasPort = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
    if (!IsHostName(hasPort ? authority.substr(0, colon) : authority)) {
        return "the address names no host that can be reached, like http://HOST:8080";
    }
    if (hasPort && !IsPort(authority.substr(colon + 1))) {
        return "the port after the host is a number from 1 to 65535";
    }
    return std::nullopt;
}

} // namespace varnok
