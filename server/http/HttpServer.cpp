#include "server/http/HttpServer.h"

#include <charconv>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include "server/http/WorkerPool.h"

namespace varnok::server {
namespace {

/// A kept-alive connection holds a thread, so this is also how many clients are served at once.
constexpr size_t kMaxConnections = 256;
constexpr int kIdleSeconds = 20;
constexpr int kReadSeconds = 15;
constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpPayloadTooLarge = 413;

/// The connection that a thread serves, which httplib does not show to its handlers.
struct Connection {
    socket_t socket = INVALID_SOCKET;
    /// It holds an unread body, which must not be taken for the next request.
    bool isSpoiled = false;
};

thread_local Connection current;

/// Lets httplib run its connections on a WorkerPool.
class PoolQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { pool.Run(std::move(task)); }
    void shutdown() override { pool.Finish(); }

private:
    WorkerPool pool{kMaxConnections};
};

std::string DecodeFormText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char* next = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(next, next + 2, byte, 16).ptr == next + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

HttpRequest ReadHead(const httplib::Request& from) {
    return {.isPost = from.method == "POST",
            .path = from.path,
            .hostHeader = from.get_header_value("Host"),
            .isBehindTls = from.get_header_value("X-Forwarded-Proto") == "https"};
}

void ReadBody(const httplib::Request& from, const httplib::Response& response, const httplib::ContentReader& reader,
              HttpRequest& request) {
    // Without either header there is no body, but httplib would wait for one until the connection ends.
    if (!from.has_header("Content-Length") && !from.has_header("Transfer-Encoding")) {
        return;
    }
    std::string* target = &request.body;
    size_t total = 0;
    const auto append = [&](const char* bytes, size_t count) {
        total += count;
        target->append(bytes, count);
        return total <= HttpServer::kMaxBodyBytes;
    };
    const auto beginSection = [&](const httplib::MultipartFormData& section) {
        total += section.name.size();
        target = &(request.sections[section.name] = "");
        return total <= HttpServer::kMaxBodyBytes;
    };
    if (!(from.is_multipart_form_data() ? reader(beginSection, append) : reader(append))) {
        const bool isTooLarge = total > HttpServer::kMaxBodyBytes || response.status == kHttpPayloadTooLarge;
        request.bodyFault = isTooLarge ? "The request is larger than 8 MB" : "The request's body cannot be read";
        current.isSpoiled = true;
    }
}

} // namespace

std::map<std::string, std::string> HttpRequest::Form() const {
    constexpr size_t kMaxFields = 16;
    std::map<std::string, std::string> fields = sections;
    for (std::string_view rest = body; !rest.empty() && fields.size() < kMaxFields;) {
        const std::string_view field = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        if (const size_t equals = field.find('='); equals != std::string_view::npos) {
            fields[DecodeFormText(field.substr(0, equals))] = DecodeFormText(field.substr(equals + 1));
        }
    }
    return fields;
}

/// httplib's server with a connection loop of our own: the built-in one sleeps through a stop until its clients leave.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(HttpServer::Handler handler) : handler(std::move(handler)) {
        new_task_queue = [] { return std::make_unique<PoolQueue>().release(); };
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodyBytes);
        set_keep_alive_timeout(kIdleSeconds);
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The default options would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_pre_routing_handler(
            [this](const auto& request, auto& response) { return ServeBodiless(request, response); });
        Post(R"([\s\S]*)", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            ServePost(request, response, reader);
        });
    }

    /// The port taken, or a negative number.
    int Bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound >= 0) {
            // httplib queues five new connections; a sixth would wait a second for its next try.
            ::listen(svr_sock_, SOMAXCONN);
        }
        return bound;
    }

    /// Ends the accept loop and every wait for a request. Requests already received still get their replies.
    socket_t Interrupt() {
        const std::scoped_lock lock(mutex);
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        for (const socket_t connection : reading) {
            ::shutdown(connection, SHUT_RDWR);
        }
        return listening;
    }

private:
    HandlerResponse ServeBodiless(const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") {
            return HandlerResponse::Unhandled;
        }
        current.isSpoiled = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (request.method == "GET" || request.method == "HEAD") {
            Answer(ReadHead(request), response);
        } else {
            response.status = kHttpMethodNotAllowed;
        }
        return HandlerResponse::Handled;
    }

    void ServePost(const httplib::Request& from, httplib::Response& response, const httplib::ContentReader& reader) {
        HttpRequest request = ReadHead(from);
        ReadBody(from, response, reader, request);
        Answer(request, response);
    }

    void Answer(const HttpRequest& request, httplib::Response& response) {
        EndReading();
        HttpResponse answer = handler(request);
        response.status = answer.status;
        response.body = std::move(answer.body);
        response.set_header("Content-Type", answer.contentType);
        if (current.isSpoiled) {
            response.set_header("Connection", "close");
        }
    }

    bool process_and_close_socket(socket_t socket) override {
        current = {socket};
        while (BeginReading() && AwaitRequest(socket) && ServeRequest(socket)) {
        }
        EndReading();
        ::close(socket);
        return true;
    }

    static bool AwaitRequest(socket_t socket) {
        pollfd watch{.fd = socket, .events = POLLIN};
        return ::poll(&watch, 1, kIdleSeconds * 1000) > 0;
    }

    /// Whether the connection can carry another request.
    bool ServeRequest(socket_t socket) {
        bool isLast = false;
        const auto serve = [&](httplib::Stream& stream) { return process_request(stream, false, isLast, nullptr); };
        return httplib::detail::process_client_socket(socket, kReadSeconds, 0, write_timeout_sec_, 0, serve) &&
               !isLast && !current.isSpoiled;
    }

    /// False once the server is stopping.
    bool BeginReading() {
        const std::scoped_lock lock(mutex);
        reading.insert(current.socket);
        return svr_sock_ != INVALID_SOCKET;
    }

    void EndReading() {
        const std::scoped_lock lock(mutex);
        reading.erase(current.socket);
    }

    HttpServer::Handler handler;
    std::mutex mutex;
    /// The connections that wait for a request or are receiving one.
    std::set<socket_t> reading;
};

HttpServer::HttpServer(const std::string& host, int wantedPort, Handler handler)
    : listener(std::make_unique<Listener>(std::move(handler))), port(listener->Bind(host, wantedPort)) {
    if (port < 0) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}, port {}: the address is in use or is not ours.", host, wantedPort));
    }
    acceptThread = std::thread([this] { listener->listen_after_bind(); });
}

HttpServer::~HttpServer() {
    const socket_t listening = listener->Interrupt();
    acceptThread.join();
    ::close(listening);
}

} // namespace varnok::server
