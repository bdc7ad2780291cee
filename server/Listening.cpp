/*
 * Opens listening TCP sockets and words a failure so that it names the option to change. ListenOn
 * tries the addresses that a host resolves to until one listens; TryListen reports each failed
 * attempt as an errno, and WhyCannotListen turns the chosen one into the message thrown. The
 * caller owns the descriptor it gets.
 */
#include "server/Listening.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varnok::server {
namespace {

/// 0 once it listens, else the errno of what failed.
int TryListen(int socket, const addrinfo& address, int backlog) {
    const int yes = 1;
    // The option must be set before bind. It lets a restarted server take its port again while old
    // connections still linger in TIME_WAIT.
    if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(socket, address.ai_addr, address.ai_addrlen) != 0 || ::listen(socket, backlog) != 0) {
        return errno;
    }
    return 0;
}

/// The cause is the errno of the failed bind or listen, or 0 when the name does not resolve. A fault of the host is
/// the whole server's, whichever port met it first.
std::string WhyCannotListen(const std::string& host, int port, Listener listener, int cause) {
    const std::string_view who = listener == Listener::Http ? "The server" : "The chat";
    const std::string_view portOption = listener == Listener::Http ? "--port" : "--chat-port";
    if (cause == 0) {
        return fmt::format(
            "The server cannot listen on {0}: the name {0} does not resolve to an address. Give one of "
            "this machine's addresses, or a name that resolves to one, with --host.",
            host);
    }
    if (cause == EADDRNOTAVAIL) {
        return fmt::format(
            "The server cannot listen on {0}: {0} is not one of this machine's addresses. Give one of "
            "them with --host, such as 127.0.0.1, or 0.0.0.0 for all of them.",
            host);
    }
    // The causes handled above lie with the host and return without naming a port; from here on
    // the advice names the option of the listener that failed.
    std::string why;
    if (cause == EADDRINUSE) {
        why = fmt::format(
            "the port is taken, by another program or another server. Give a free one with {}, or 0 for "
            "any",
            portOption);
    } else if (cause == EACCES) {
        why = fmt::format("a port below 1024 needs root. Give a higher one with {}", portOption);
    } else {
        // No full stop here, because the final format adds it.
        why = fmt::format("{}. Another port, with {}, or another address, with --host, may do", std::strerror(cause),
                          portOption);
    }
    return fmt::format("{} cannot listen on {}, port {}: {}.", who, host, port, why);
}

} // namespace

int ListenOn(const std::string& host, int port, int backlog, Listener listener) {
    // With AI_PASSIVE, an empty host, passed as null below, resolves to the wildcard address,
    // which means every interface. AF_UNSPEC admits both IPv4 and IPv6.
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error(WhyCannotListen(host, port, listener, 0));
    }
    int listening = -1;
    int firstCause = 0;
    for (const addrinfo* address = found; address && listening < 0; address = address->ai_next) {
        listening = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        // The errno is caught here, before the close below can overwrite it.
        const int cause = listening < 0 ? errno : TryListen(listening, *address, backlog);
        if (cause != 0) {
            if (listening >= 0) {
                ::close(listening);
            }
            // Back to -1, so that the loop goes on to the next address and the check after it can
            // tell that none worked.
            listening = -1;
            // The first failure is the one reported: if one address is in use and a later one is
            // not this machine's, the message speaks of the taken port.
            firstCause = firstCause != 0 ? firstCause : cause;
        }
    }
    ::freeaddrinfo(found);
    if (listening < 0) {
        throw std::runtime_error(WhyCannotListen(host, port, listener, firstCause));
    }
    return listening;
}

// Asks the system rather than trusting the requested port, since a bind to port 0 gets a number
// that only the socket knows.
int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    // The port is stored in network byte order in both address families, hence ntohs.
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

ListeningSocket::~ListeningSocket() {
    // A negative descriptor means that there is nothing to close.
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

} // namespace varnok::server
