#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>

// A frame is what the WebSocket side sends: the text that it takes.
#include <QWebSocket>

namespace varnok::server {

/// What the frames that wait in the links' queues hold together, each frame counted once however many links it waits
/// for, and what has been let go since the memory was last given back to the system. Kept on the chat's thread.
struct QueueMemory {
    size_t held = 0;
    size_t released = 0;
};

/// A frame made once for every link that is sent it, such as a line for all the members of its channel. It counts
/// against its QueueMemory for as long as any queue holds it.
class ChatFrame {
public:
    ChatFrame(QString text, QueueMemory& memory);
    ChatFrame(const ChatFrame&) = delete;
    ChatFrame& operator=(const ChatFrame&) = delete;
    ~ChatFrame();

    const QString& Text() const { return text; }
    size_t Bytes() const { return bytes; }

private:
    const QString text;
    const size_t bytes;
    QueueMemory& memory;
};

using SharedFrame = std::shared_ptr<const ChatFrame>;

/// What waits for one link beyond what its socket holds. The socket is handed a frame only while little waits in it,
/// so that a link that does not read holds its shares of frames that others are sent too, and next to nothing of its
/// own. Once the queue is full, what comes for the link is dropped until some of it has gone.
class LinkQueue {
public:
    using Clock = std::chrono::steady_clock;

    /// What the socket may hold before it is handed no more: a frame's worth, since a frame of history is ten lines.
    static constexpr size_t kHandedToSocket = 16 * 1024;

    explicit LinkQueue(size_t maxBytes) : maxBytes(maxBytes) {}

    /// Hands the frame to the socket at once when nothing waits; false, and it is dropped, when the queue is full.
    bool Send(QWebSocket& socket, SharedFrame frame, Clock::time_point now);
    /// Hands the socket what waits, as far as it takes it; for when the system has taken some of what it held.
    void Move(QWebSocket& socket, Clock::time_point now);
    /// Drops what waits, as for a link that is closed.
    void Clear();

    bool IsEmpty() const { return frames.empty(); }
    size_t Bytes() const { return bytes; }
    /// When the system last took some of what waited for the link, or when the queue last began to fill.
    Clock::time_point MovedAt() const { return movedAt; }

private:
    static bool HasRoom(const QWebSocket& socket);

    const size_t maxBytes;
    std::deque<SharedFrame> frames;
    size_t bytes = 0;
    Clock::time_point movedAt;
};

} // namespace varnok::server
