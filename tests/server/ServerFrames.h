#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::server {

/// A WebSocket frame as the server sends it, unmasked.
struct ServerFrame {
    static constexpr uint8_t kText = 0x1;
    static constexpr uint8_t kClose = 0x8;
    static constexpr uint8_t kPing = 0x9;

    uint8_t opcode = 0;
    std::string payload;
};

/// The whole frames at the start of what a raw link read from the server.
inline std::vector<ServerFrame> ServerFramesOf(std::string_view bytes) {
    constexpr uint8_t kOpcodeBits = 0x0f;
    constexpr uint8_t kLengthBits = 0x7f;
    constexpr uint64_t kTwoByteLength = 126;
    constexpr uint64_t kEightByteLength = 127;
    std::vector<ServerFrame> frames;
    const auto byte = [&bytes](size_t at) { return static_cast<uint64_t>(static_cast<uint8_t>(bytes[at])); };
    while (bytes.size() >= 2) {
        uint64_t length = byte(1) & kLengthBits;
        size_t head = 2;
        if (length == kTwoByteLength) {
            head = 4;
            length = bytes.size() < head ? 0 : byte(2) << 8 | byte(3);
        } else if (length == kEightByteLength) {
            head = 10;
            length = 0;
            for (size_t at = 2; at < head && at < bytes.size(); ++at) {
                length = length << 8 | byte(at);
            }
        }
        if (bytes.size() < head + length) {
            break;
        }
        frames.push_back({static_cast<uint8_t>(byte(0) & kOpcodeBits), std::string(bytes.substr(head, length))});
        bytes.remove_prefix(head + length);
    }
    return frames;
}

/// The texts among the frames, in order.
inline std::vector<std::string> TextsOf(const std::vector<ServerFrame>& frames) {
    std::vector<std::string> texts;
    for (const ServerFrame& frame : frames) {
        if (frame.opcode == ServerFrame::kText) {
            texts.push_back(frame.payload);
        }
    }
    return texts;
}

/// What a close frame tells: its code, and its reason.
struct CloseTold {
    int code = 0;
    std::string reason;
};

/// The first close frame among the frames, if one came.
inline std::optional<CloseTold> CloseOf(const std::vector<ServerFrame>& frames) {
    for (const ServerFrame& frame : frames) {
        if (frame.opcode == ServerFrame::kClose && frame.payload.size() >= 2) {
            return CloseTold{static_cast<uint8_t>(frame.payload[0]) << 8 | static_cast<uint8_t>(frame.payload[1]),
                             frame.payload.substr(2)};
        }
    }
    return std::nullopt;
}

} // namespace varnok::server
