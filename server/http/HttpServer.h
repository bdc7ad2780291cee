#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "server/ReplyMemory.h"
#include "server/http/ConnectionLimits.h"

namespace varnok::server {

/// What the routes see of a request.
struct HttpRequest {
    /// Otherwise GET or HEAD; no other method is served.
    bool isPost = false;
    std::string path;
    std::string hostHeader;
    /// A proxy says that the client reached it over TLS.
    bool isBehindTls = false;
    /// The body of a post that is not multipart.
    std::string body;
    /// The sections of a multipart post.
    std::map<std::string, std::string> sections;
    /// Why the body could not be read; empty when it could.
    std::string bodyFault;
    /// What the reply counts against the memory of all replies while it is made. Past their cap, a route throws
    /// ReplyMemory::Exhausted, and the request is served again once there is room, or else answered 503.
    ReplyMemory::Charge& reply;

    /// The fields of the posted form, whichever way it was encoded.
    std::map<std::string, std::string> Form() const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    /// In place of `body`, when it is bytes that every client gets alike.
    std::shared_ptr<const std::string> sharedBody;
};

class ConnectionLoop;
struct Reply;
struct Request;

/// Serves HTTP on threads of its own, from construction to destruction.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws, saying why, when the address cannot be had.
    HttpServer(const std::string& host, int port, Handler handler, const ConnectionLimits& limits = {});
    /// On a socket that listens already (see ListenOn), which it closes.
    HttpServer(int listening, Handler handler, const ConnectionLimits& limits = {});
    /// Answers the requests already received, and does not wait for idle connections.
    ~HttpServer();

    int Port() const { return port; }

private:
    /// Runs on a worker.
    Reply Serve(Request request) const;

    const Handler handler;
    int port = 0;
    std::unique_ptr<ConnectionLoop> loop;
};

} // namespace varnok::server
