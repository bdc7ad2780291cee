/*
 * Passes a link's frames to its socket in order: Send bypasses the queue only while it is empty,
 * Move drains it from the front, and `bytes` follows what waits.
 */
#include "server/chat/LinkQueue.h"

#include <QWebSocket>

namespace varnok::server {

// The size is read from the member, since the parameter has been moved from by then: 100 UTF-16
// units count as 200 bytes.
ChatFrame::ChatFrame(QString text, QueueMemory& memory)
    : text(std::move(text)), bytes(static_cast<size_t>(this->text.size()) * sizeof(QChar)), memory(memory) {
    memory.held += bytes;
}

ChatFrame::~ChatFrame() {
    memory.held -= bytes;
    memory.released += bytes;
}

bool LinkQueue::Send(QWebSocket& socket, SharedFrame frame, Clock::time_point now) {
    if (frames.empty() && !HasRoom(socket)) {
        // What a burst of frames handed the socket in one turn would leave it only on the next.
        socket.flush();
    }
    if (frames.empty() && HasRoom(socket)) {
        socket.sendTextMessage(frame->Text());
        return true;
    }
    if (bytes + frame->Bytes() > maxBytes) {
        return false;
    }
    // Only the first frame to wait starts this clock; if later ones did too, a steady flow would
    // hide a link that takes nothing.
    if (frames.empty()) {
        movedAt = now;
    }
    bytes += frame->Bytes();
    frames.push_back(std::move(frame));
    return true;
}

void LinkQueue::Move(QWebSocket& socket, Clock::time_point now) {
    movedAt = now;
    while (!frames.empty() && HasRoom(socket)) {
        socket.sendTextMessage(frames.front()->Text());
        bytes -= frames.front()->Bytes();
        frames.pop_front();
    }
}

bool LinkQueue::HasRoom(const QWebSocket& socket) {
    return static_cast<size_t>(socket.bytesToWrite()) < kHandedToSocket;
}

void LinkQueue::Clear() {
    frames.clear();
    bytes = 0;
}

} // namespace varnok::server
