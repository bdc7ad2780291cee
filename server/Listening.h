#pragma once

#include <string>

namespace varnok::server {

/// Which of the server's ports a socket is for, so that a failure names the option that changes it.
enum class Listener { Http, Chat };

/// A listening TCP socket on the host's first address that can be had, with the backlog asked for. Throws a
/// std::runtime_error fit to show, which says why it cannot be had (the port is taken, the address is not one of this
/// machine's, the name does not resolve) and which option of varnok-server changes it.
int ListenOn(const std::string& host, int port, int backlog, Listener listener);

} // namespace varnok::server
