#include "server/http/HttpServer.h"

#include <charconv>
#include <cstring>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include "base/Log.h"
#include "server/http/ConnectionLoop.h"

namespace varnok::server {
namespace {

constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpPayloadTooLarge = 413;
constexpr int kHttpServerFault = 500;

/// What the handlers must know of the connection that a thread serves, which httplib does not show them.
struct ServedConnection {
    /// It holds an unread body, which must not be taken for the next request.
    bool isSpoiled = false;
};

thread_local ServedConnection current;

/// httplib reads a request and writes its reply through this. What the request does not take stays in the
/// connection's input for the next one, and a wait to send has a deadline.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, const ConnectionLoop& loop)
        : connection(connection), loop(loop), replyDeadline(Connection::Clock::now() + loop.Limits().reply) {}

    bool is_readable() const override { return consumed < connection.input.size(); }
    bool is_writable() const override { return Await(POLLOUT, replyDeadline); }

    /// Never waits: the loop gives a worker only a request that has arrived whole.
    ssize_t read(char* bytes, size_t size) override {
        if (consumed == connection.input.size()) {
            return -1;
        }
        const size_t count = std::min(size, connection.input.size() - consumed);
        std::memcpy(bytes, connection.input.data() + consumed, count);
        consumed += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        for (size_t sent = 0; sent < size;) {
            const ssize_t count = ::send(connection.socket, bytes + sent, size - sent, MSG_NOSIGNAL);
            if (count > 0) {
                sent += static_cast<size_t>(count);
            } else if (count < 0 && errno != EINTR && (errno != EAGAIN || !Await(POLLOUT, replyDeadline))) {
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(::getsockname, ip, port); }
    socket_t socket() const override { return connection.socket; }

    /// Drops from the connection's input what the request took.
    void Release() {
        connection.Consume(consumed);
        consumed = 0;
    }

private:
    /// False at the deadline, or once the server is stopping.
    bool Await(short event, Connection::Clock::time_point deadline) const {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Connection::Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd watch[] = {{.fd = connection.socket, .events = event}, {.fd = loop.StopSignal(), .events = POLLIN}};
            const int ready = ::poll(watch, 2, static_cast<int>(std::min<int64_t>(left.count(), 60'000)));
            if (ready < 0 && errno != EINTR) {
                return false;
            }
            if (ready > 0) {
                return watch[1].revents == 0 && watch[0].revents != 0;
            }
        }
    }

    template <typename Query>
    void Describe(Query query, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (query(connection.socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    Connection& connection;
    const ConnectionLoop& loop;
    const Connection::Clock::time_point replyDeadline;
    size_t consumed = 0;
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
              size_t maxBodyBytes, HttpRequest& request) {
    // Without either header there is no body, but httplib would wait for one until the connection ends.
    if (!from.has_header("Content-Length") && !from.has_header("Transfer-Encoding")) {
        return;
    }
    std::string* target = &request.body;
    size_t total = 0;
    const auto append = [&](const char* bytes, size_t count) {
        total += count;
        target->append(bytes, count);
        return total <= maxBodyBytes;
    };
    const auto beginSection = [&](const httplib::MultipartFormData& section) {
        total += section.name.size();
        target = &(request.sections[section.name] = "");
        return total <= maxBodyBytes;
    };
    if (!(from.is_multipart_form_data() ? reader(beginSection, append) : reader(append))) {
        const bool isTooLarge = total > maxBodyBytes || response.status == kHttpPayloadTooLarge;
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

/// httplib's parsing, routing and replies, on connections that a ConnectionLoop holds.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(HttpServer::Handler handler, const ConnectionLimits& limits)
        : handler(std::move(handler)), maxBodyBytes(limits.maxBodyBytes) {
        set_payload_max_length(maxBodyBytes);
        // Only what the reply says: the loop drops idle connections.
        set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The default options would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // httplib would send the words of a fault to the client, in a header.
        set_exception_handler([](const auto&, auto& response, std::exception_ptr fault) {
            try {
                std::rethrow_exception(fault);
            } catch (const std::exception& error) {
                LogWarning(fmt::format("A request failed on the server: {}", error.what()));
            } catch (...) {
                LogWarning("A request failed on the server");
            }
            response.status = kHttpServerFault;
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

    /// The listening socket, which is no longer httplib's.
    socket_t TakeSocket() { return svr_sock_.exchange(INVALID_SOCKET); }

    /// Answers, in order, each request that has arrived whole at the front of the connection's input.
    bool Serve(Connection& connection, const ConnectionLoop& loop) {
        do {
            current = {};
            ConnectionStream stream(connection, loop);
            bool isLast = false;
            const bool isAnswered = process_request(stream, false, isLast, nullptr);
            stream.Release();
            if (!isAnswered || isLast || current.isSpoiled) {
                return false;
            }
            connection.deadline = Connection::Clock::now() + loop.Limits().request;
        } while (FrameRequest(connection, loop.Limits()).kind == Frame::Kind::Complete);
        return true;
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
        ReadBody(from, response, reader, maxBodyBytes, request);
        Answer(request, response);
    }

    void Answer(const HttpRequest& request, httplib::Response& response) {
        HttpResponse answer = handler(request);
        response.status = answer.status;
        response.body = std::move(answer.body);
        response.set_header("Content-Type", answer.contentType);
        if (current.isSpoiled) {
            response.set_header("Connection", "close");
        }
    }

    HttpServer::Handler handler;
    const size_t maxBodyBytes;
};

HttpServer::HttpServer(const std::string& host, int wantedPort, Handler handler, const ConnectionLimits& limits)
    : listener(std::make_unique<Listener>(std::move(handler), limits)), port(listener->Bind(host, wantedPort)) {
    if (port < 0) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}, port {}: the address is in use or is not ours.", host, wantedPort));
    }
    loop = std::make_unique<ConnectionLoop>(
        listener->TakeSocket(), limits,
        [this](Connection& connection, const ConnectionLoop& from) { return listener->Serve(connection, from); });
}

HttpServer::~HttpServer() {
    loop.reset();
}

} // namespace varnok::server
