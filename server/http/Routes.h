#pragma once

#include "server/http/HttpServer.h"

namespace varnok::server {

class Catalogue;
class CommandService;
class Registry;

/// Where the server selection file sends the players for the chat.
struct ChatPlace {
    /// 0 when the server runs no chat.
    int port = 0;
    /// The operator's address of it, which every selection names; when empty, the chat is on the host that was asked:
    /// at its port, or behind a TLS proxy at `/chat/` of the proxy's own address.
    std::string address;
};

/// Answers a request by its path: a command, a call of the registry, or one of the plain files.
HttpResponse Route(const HttpRequest& request, CommandService& commands, Registry& registry, Catalogue& catalogue,
                   const ChatPlace& chat);

} // namespace varnok::server
