#pragma once

#include <string>
#include <utility>

namespace varnok::server {

/// Which of the server's ports a socket is for, so that a failure names the option that changes it.
enum class Listener { Http, Chat };

/// A listening TCP socket on the host's first address that can be had, with the backlog asked for. Throws a
/// std::runtime_error fit to show, which says why it cannot be had (the port is taken, the address is not one of this
/// machine's, the name does not resolve) and which option of varnok-server changes it.
int ListenOn(const std::string& host, int port, int backlog, Listener listener);

/// The port that a socket of ListenOn listens on, the one that the system chose for port 0 included.
int PortOf(int socket);

/// A socket of ListenOn, closed when it goes unless it has been handed on.
class ListeningSocket {
public:
    ListeningSocket(const std::string& host, int port, int backlog, Listener listener)
        : descriptor(ListenOn(host, port, backlog, listener)) {}
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    /// Its descriptor, which whoever takes it closes.
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

} // namespace varnok::server
