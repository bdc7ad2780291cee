#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tools/server-bench/LargeRows.h"

namespace varnok::server {

using namespace std::chrono_literals;

/// Longer than any answer takes, and shorter than the idle and request deadlines of a server left as it is.
constexpr auto kPatience = 8s;

/// A port of the loopback address that nothing listens on, for a program that is told which to listen on.
inline int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

/// A client that says only what a test writes, byte for byte.
class RawConnection {
public:
    /// A small `receiveBuffer` makes a reader whose window fills soon.
    explicit RawConnection(int port, int receiveBuffer = 0) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (receiveBuffer > 0) {
            ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect to the server");
        }
    }
    RawConnection(RawConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    ~RawConnection() {
        if (socket >= 0) {
            ::close(socket);
        }
    }

    void Send(std::string_view bytes) const {
        ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    /// Sends as much as the server takes; false when it closes first.
    bool Offer(std::string_view bytes) const { return SendAll(socket, bytes); }

    /// Returns once the server's system has taken every byte sent, so that the server finds them whenever it looks;
    /// false when it has not within the patience.
    bool WaitUntilTaken() const {
        const auto patience = std::chrono::steady_clock::now() + kPatience;
        int unacknowledged = 0;
        while (::ioctl(socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0 &&
               std::chrono::steady_clock::now() < patience) {
            std::this_thread::sleep_for(1ms);
        }
        return unacknowledged == 0;
    }

    /// Whether the server has begun to answer within the patience. Nothing is read.
    bool HasReplied(std::chrono::milliseconds patience = kPatience) const {
        pollfd watch{.fd = socket, .events = POLLIN};
        return ::poll(&watch, 1, static_cast<int>(patience.count())) > 0;
    }

    /// What arrives before the server closes the connection, or before the patience runs out.
    std::string ReadUntilClosed(std::chrono::milliseconds patience = kPatience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::string received;
        for (auto left = patience; left > 0ms;
             left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())) {
            pollfd watch{.fd = socket, .events = POLLIN};
            if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
                break;
            }
            char buffer[4096];
            const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) {
                isClosed = true;
                break;
            }
            received.append(buffer, static_cast<size_t>(count));
        }
        return received;
    }

    /// What one read takes of what the server sent, once some has come within the patience; nothing when none did, or
    /// when the server has closed the connection.
    std::string ReadSome(std::chrono::milliseconds patience) {
        pollfd watch{.fd = socket, .events = POLLIN};
        if (::poll(&watch, 1, static_cast<int>(patience.count())) != 1) {
            return {};
        }
        char buffer[16384];
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        isClosed = count <= 0;
        return isClosed ? std::string() : std::string(buffer, static_cast<size_t>(count));
    }

    /// Whether the server closes the connection within the patience, told without reading what it sent.
    bool ClosesUnread(std::chrono::milliseconds patience) const {
        pollfd watch{.fd = socket, .events = POLLRDHUP};
        return ::poll(&watch, 1, static_cast<int>(patience.count())) == 1;
    }

    bool isClosed = false;

private:
    int socket;
};

/// The status lines of the replies, in order.
inline std::vector<std::string> StatusLines(const std::string& replies) {
    std::vector<std::string> lines;
    for (size_t at = replies.find("HTTP/1.1 "); at != std::string::npos; at = replies.find("HTTP/1.1 ", at + 1)) {
        lines.push_back(replies.substr(at, replies.find("\r\n", at) - at));
    }
    return lines;
}

/// The request that upgrades a connection to the chat's port to a WebSocket link.
inline std::string WebSocketUpgrade() {
    return "GET /chat/socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

/// A client's text frame, masked with a key of zeros so that its payload reads as it is.
inline std::string WebSocketText(std::string_view payload) {
    std::string frame = "\x81";
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    frame.append(4, '\0');
    frame += payload;
    return frame;
}

} // namespace varnok::server
