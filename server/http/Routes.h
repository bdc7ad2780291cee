#pragma once

#include "server/http/HttpServer.h"

namespace varnok::server {

class CommandService;
class Registry;

/// Answers a request by its path: a command, a call of the registry, or one of the plain files.
/// `chatPort` is 0 when the server runs no chat.
HttpResponse Route(const HttpRequest& request, CommandService& commands, Registry& registry, int chatPort);

} // namespace varnok::server
