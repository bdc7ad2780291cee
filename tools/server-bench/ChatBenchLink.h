#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "protocol/ServerPaths.h"
#include "protocol/ZRNetAPI.h"
#include "server/chat/ChatServer.h"
#include "tests/server/RawConnection.h"
#include "tools/server-bench/Guest.h"

// What the chat's floods share: accounts made over HTTP, links made by hand, and lines that tell when they were sent.

namespace varnok::server::chatbench {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

inline int64_t StampNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// A line of the longest size that the chat passes on, whose text starts with `head`.
inline std::string LongestLine(std::string_view nickname, std::string_view head) {
    const auto line = [&](size_t padding) {
        return Json::Object({{"a", 0},
                             {"msg", fmt::format("{}:{}", head, std::string(padding, 'x'))},
                             {"m", ""},
                             {"c", 100},
                             {"l", 3},
                             {"r", 0},
                             {"n", std::string(nickname)},
                             {"t", 0}})
            .Dump();
    };
    return line(ChatServer::kMaxMessageBytes - line(0).size());
}

/// A line of the longest size that the chat passes on, which tells when it was sent.
inline std::string StampedLine(std::string_view nickname) {
    return LongestLine(nickname, std::to_string(StampNow()));
}

/// How long ago the stamped line was sent.
inline milliseconds AgeOf(const std::string& line) {
    const std::string text = SafeGetString(Json::Parse(line), "msg");
    const int64_t sent = std::stoll(text.substr(0, text.find(':')));
    return std::chrono::duration_cast<milliseconds>(std::chrono::microseconds(StampNow() - sent));
}

struct ChatAccount {
    std::string nickname;
    int64_t usn = 0;
    std::string key;
};

inline std::string Form(const ZRNetAPI& command, const Json& fields) {
    return httplib::detail::params_to_query_str({{"request", command.ToString()}, {"data", fields.Dump()}});
}

inline Json Command(httplib::Client& http, const ZRNetAPI& command, const Json& fields) {
    const httplib::Result result =
        http.Post(std::string(ServerPaths::kCommands), Form(command, fields), "application/x-www-form-urlencoded");
    if (!result) {
        throw std::runtime_error("the server did not answer");
    }
    return Json::Parse(result->body);
}

/// A guest with a nickname, signed in.
inline ChatAccount MakeAccount(httplib::Client& http, const std::string& nickname) {
    Json identity = SignInGuest(http);
    Command(http, ZRNetAPI::DB_CREATE_NICKNAME, Json(identity).Set("nickname", nickname));
    return {nickname, identity["usn"].AsLong(), identity["sk"].AsString()};
}

/// A WebSocket link to the chat, as a client makes it by hand. One thread may send while another reads.
class WebLink {
public:
    WebLink(int port, int window) : connection(port, window) {
        connection.Offer(WebSocketUpgrade());
        while (pending.find("\r\n\r\n") == std::string::npos) {
            if (!Receive(milliseconds(5000))) {
                throw std::runtime_error("the chat did not upgrade the link");
            }
        }
        pending.erase(0, pending.find("\r\n\r\n") + 4);
    }
    WebLink(const WebLink&) = delete;
    WebLink& operator=(const WebLink&) = delete;

    void SignIn(const ChatAccount& account) {
        Send(Json::Object({{"op", "auth"}, {"user", account.nickname}, {"usn", account.usn}, {"key", account.key}})
                 .Dump());
        const std::optional<std::string> answer = Next(milliseconds(5000));
        if (!answer || answer->find("welcome") == std::string::npos) {
            throw std::runtime_error("the chat did not welcome " + account.nickname);
        }
    }

    void Join(const std::string& channel) {
        Send(Json::Object({{"op", "subscribe"}, {"channel", channel}, {"history", -1}}).Dump());
    }

    /// False once the chat has closed the link.
    bool Send(std::string_view payload) {
        const std::string frame = WebSocketText(payload);
        const std::scoped_lock lock(sending);
        return connection.Offer(frame);
    }

    /// The next text message; nothing once the link has closed, or when none came within `patience`.
    std::optional<std::string> Next(milliseconds patience) {
        std::string message;
        while (true) {
            if (const std::optional<size_t> end = FrameEnd()) {
                const auto opcode = static_cast<uint8_t>(pending[0]) & 0x0f;
                const bool isLast = (static_cast<uint8_t>(pending[0]) & 0x80) != 0;
                message += pending.substr(headBytes, *end - headBytes);
                pending.erase(0, *end);
                if (opcode == 0x8) {
                    isClosed = true;
                    closing = message;
                    return std::nullopt;
                }
                if (isLast && opcode <= 0x2) {
                    return message;
                }
                if (opcode > 0x2) {
                    message.clear();
                }
                continue;
            }
            if (!Receive(patience)) {
                return std::nullopt;
            }
        }
    }

    /// Whether the chat has closed the link, read or not.
    bool IsClosedByChat() const { return connection.ClosesUnread(milliseconds(0)); }

    /// Takes about `bytes` of what the chat sent, frames whole or not, as a slow reader's system does, and keeps
    /// only the close frame, if one came. False once the link has closed.
    bool Take(size_t bytes, milliseconds patience) {
        size_t taken = 0;
        while (taken < bytes && !isClosed) {
            const size_t before = pending.size();
            if (!Receive(patience)) {
                break;
            }
            taken += pending.size() - before;
            while (pending.size() > 2 && !isClosed) {
                const std::optional<size_t> end = FrameEnd();
                if (!end) {
                    break;
                }
                if ((static_cast<uint8_t>(pending[0]) & 0x0f) == 0x8) {
                    isClosed = true;
                    closing = pending.substr(headBytes, *end - headBytes);
                }
                pending.erase(0, *end);
            }
        }
        return !isClosed;
    }

    /// The close frame's code and reason, as "1008 reason"; empty when none came.
    std::string CloseReason() const {
        if (closing.size() < 2) {
            return closing.empty() ? std::string() : "a close frame of one byte";
        }
        const int code = static_cast<uint8_t>(closing[0]) << 8 | static_cast<uint8_t>(closing[1]);
        return fmt::format("{} {}", code, closing.substr(2));
    }

    bool isClosed = false;

private:
    bool Receive(milliseconds patience) {
        const std::string received = connection.ReadSome(patience);
        isClosed = connection.isClosed;
        pending += received;
        return !received.empty();
    }

    /// Where the frame at the front of what arrived ends, once it has arrived whole.
    std::optional<size_t> FrameEnd() {
        if (pending.size() < 2) {
            return std::nullopt;
        }
        const auto byte = [this](size_t at) { return static_cast<uint64_t>(static_cast<uint8_t>(pending[at])); };
        uint64_t length = byte(1) & 0x7f;
        headBytes = 2;
        if (length == 126) {
            headBytes = 4;
            length = pending.size() < 4 ? 0 : byte(2) << 8 | byte(3);
        } else if (length == 127) {
            headBytes = 10;
            length = 0;
            for (size_t at = 2; at < 10 && at < pending.size(); ++at) {
                length = length << 8 | byte(at);
            }
        }
        if (pending.size() < headBytes || pending.size() < headBytes + length) {
            return std::nullopt;
        }
        return headBytes + length;
    }

    RawConnection connection;
    std::mutex sending;
    std::string pending;
    size_t headBytes = 0;
    /// The payload of the chat's close frame.
    std::string closing;
};

/// The channels' members as the chat lists them.
inline std::vector<int> ChannelCounts(int port) {
    httplib::Client web(fmt::format("http://127.0.0.1:{}", port));
    const httplib::Result answer = web.Post("/chat/GetChannelList.php?now=1", "", "application/x-www-form-urlencoded");
    std::vector<int> counts;
    if (answer) {
        const Json list = Json::Parse(answer->body);
        for (const Json& channel : list["channel_list"].Elements()) {
            counts.push_back(SafeGetInt(channel, "user_count"));
        }
    }
    return counts;
}

inline std::string ChannelName(size_t index) {
    return fmt::format("varnok-{}", index + 1);
}

inline void RaiseDescriptors(rlim_t wanted) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(limit.rlim_max, std::max(limit.rlim_cur, wanted));
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

inline std::string Load() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    loadavg >> one >> five;
    return one + " " + five;
}

} // namespace varnok::server::chatbench
