#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Listening.h"
#include "tests/server/TestClient.h"

namespace varnok::server {
namespace {

/// A server whose close crosses one request of its first connection: it reads the request whole, sends what it is
/// given of an answer and closes, as one that closes a connection idle too long does just as the request arrives.
/// Every other request it answers with its path.
class CrossingServer {
public:
    CrossingServer(int crossedRequest, std::string partOfAnswer)
        : listening(ListenOn("127.0.0.1", 0, SOMAXCONN, Listener::Http)),
          thread([this, crossedRequest, part = std::move(partOfAnswer)] { Serve(crossedRequest, part); }) {}
    ~CrossingServer() {
        // Wakes the accept, which then fails.
        ::shutdown(listening, SHUT_RDWR);
        thread.join();
        ::close(listening);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", PortOf(listening)); }

private:
    void Serve(int crossedRequest, const std::string& partOfAnswer) const {
        for (int connection = 0;; ++connection) {
            const int client = ::accept(listening, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            for (int request = 0; const std::optional<std::string> path = ReadPath(client); ++request) {
                if (connection == 0 && request == crossedRequest) {
                    ::send(client, partOfAnswer.data(), partOfAnswer.size(), MSG_NOSIGNAL);
                    break;
                }
                const std::string answer =
                    fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", path->size(), *path);
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    /// Reads a request without a body; none when the client has gone.
    static std::optional<std::string> ReadPath(int client) {
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n")) {
            if (::recv(client, &byte, 1, 0) <= 0) {
                return std::nullopt;
            }
            head += byte;
        }
        const size_t start = head.find(' ') + 1;
        return head.substr(start, head.find(' ', start) - start);
    }

    const int listening;
    std::thread thread;
};

TEST(TestClient, SendsARequestOnceMoreOnAFreshConnectionOnlyWhenAKeptConnectionClosedWithoutAnAnswer) {
    struct Case {
        std::string what;
        int crossedRequest;
        std::string partOfAnswer;
        HttpAnswer expected;
    };
    const Case cases[] = {
        {"a kept connection, nothing answered", 1, "", {200, "/second"}},
        {"a kept connection, half an answer", 1, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n/sec", {}},
        {"a fresh connection, nothing answered", 0, "", {}},
    };
    for (const auto& [what, crossedRequest, partOfAnswer, expected] : cases) {
        const CrossingServer server(crossedRequest, partOfAnswer);
        TestClient client(server.Address());
        if (crossedRequest == 1) {
            ASSERT_EQ(client.Get("/first").body, "/first") << what;
        }

        // A second attempt would be answered.
        const HttpAnswer answer = client.Get("/second");
        EXPECT_EQ(answer.status, expected.status) << what;
        EXPECT_EQ(answer.body, expected.body) << what;
    }
}

} // namespace
} // namespace varnok::server
