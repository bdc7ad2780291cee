#include "server/http/RequestFraming.h"

#include <algorithm>
#include <charconv>

#include "base/Text.h"
#include "server/http/ConnectionLoop.h"

namespace varnok::server {
namespace {

/// A chunk's size line, its extensions included.
constexpr size_t kMaxChunkLineBytes = 1024;

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kExpectationFailed = 417;
constexpr int kNotImplemented = 501;

bool IsDigit(char c) {
    return '0' <= c && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F');
}

/// What a chunk's extension may hold: anything but control characters, tabs aside.
bool IsExtensionCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte != 0x7f) || c == '\t';
}

Frame Refused(int status) {
    return {.kind = Frame::Kind::Refused, .refusal = status};
}

enum class LineKind { Unended, Whole, TooLong, Malformed };

/// Reads the line that starts at `from` and must end, with a CR and an LF, before `end`. The search goes on from
/// `searched`, where an earlier one stopped, and moves it on. A line feed without its carriage return, or a carriage
/// return without its line feed, makes the line malformed as soon as it arrives.
LineKind ReadLine(std::string_view input, size_t from, size_t end, size_t& searched, std::string_view& line,
                  size_t& next) {
    const std::string_view arrived = input.substr(0, std::min(input.size(), end));
    const size_t start = std::max(from, searched);
    const size_t feed = arrived.find('\n', start);
    const std::string_view unfed = arrived.substr(0, feed);
    // A carriage return may only stand last, before the line feed or, until it comes, before what is still to arrive.
    const size_t carriage = unfed.find('\r', start);
    if (carriage != std::string_view::npos && carriage + 1 != unfed.size()) {
        return LineKind::Malformed;
    }
    if (feed != std::string_view::npos) {
        if (carriage == std::string_view::npos) {
            return LineKind::Malformed;
        }
        line = input.substr(from, carriage - from);
        next = feed + 1;
        return LineKind::Whole;
    }
    // The carriage return is looked at again with what follows it.
    searched = carriage == std::string_view::npos ? arrived.size() : carriage;
    return input.size() >= end ? LineKind::TooLong : LineKind::Unended;
}

/// What a line of the head or of the trailer that has not been read whole leaves: the rest awaited, the connection
/// closed unanswered once the lines together have taken all the room that a head has, or the malformed line refused.
Frame Unread(LineKind kind) {
    switch (kind) {
    case LineKind::Unended:
    case LineKind::Whole:
        break;
    case LineKind::TooLong:
        return Refused(0);
    case LineKind::Malformed:
        return Refused(kBadRequest);
    }
    return {};
}

/// Reads the head line by line from where the scan stopped; none once its empty line has been read.
std::optional<Frame> FrameHead(Connection& connection, const ConnectionLimits& limits) {
    RequestScan& scan = connection.scan;
    while (scan.headBytes == 0) {
        std::string_view line;
        size_t next = 0;
        const LineKind kind = ReadLine(connection.input, scan.next, limits.maxHeadBytes, scan.searched, line, next);
        if (kind != LineKind::Whole) {
            return Unread(kind);
        }
        scan.next = next;
        if (scan.head.method.empty()) {
            if (!ReadRequestLine(line, scan.head)) {
                return Refused(kBadRequest);
            }
        } else if (line.empty()) {
            scan.headBytes = next;
        } else if (const auto field = ReadFieldLine(line)) {
            scan.head.fields.emplace_back(field->first, field->second);
        } else {
            return Refused(kBadRequest);
        }
    }
    return std::nullopt;
}

/// Decides from the head how the body is framed; the refusal when it cannot be.
std::optional<Frame> FrameBody(Connection& connection, const ConnectionLimits& limits) {
    RequestScan& scan = connection.scan;
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> encodings;
    std::vector<std::string_view> expectations;
    for (const auto& [name, value] : scan.head.fields) {
        for (auto [wanted, found] : {std::pair{"Content-Length", &lengths}, std::pair{"Transfer-Encoding", &encodings},
                                     std::pair{"Expect", &expectations}}) {
            if (EqualsIgnoreCase(name, wanted)) {
                found->push_back(value);
            }
        }
    }
    if (expectations.size() > 1) {
        return Refused(kBadRequest);
    }
    if (!expectations.empty()) {
        if (!EqualsIgnoreCase(expectations.front(), "100-continue")) {
            return Refused(kExpectationFailed);
        }
        // The loop sends the invitation itself, once the length is known to be fit.
        connection.owesContinue = true;
    }
    // Version 1.0 has no transfer codings: a request of it that names one may have been framed otherwise by whatever
    // passed it on.
    if (encodings.size() + lengths.size() > 1 || (!encodings.empty() && scan.head.isHttp10)) {
        return Refused(kBadRequest);
    }
    if (!encodings.empty()) {
        if (!EqualsIgnoreCase(encodings.front(), "chunked")) {
            return Refused(kNotImplemented);
        }
        scan.isChunked = true;
        return std::nullopt;
    }
    const std::string_view length = lengths.empty() ? "0" : lengths.front();
    if (length.empty() || !std::ranges::all_of(length, IsDigit)) {
        return Refused(kBadRequest);
    }
    if (std::from_chars(length.data(), length.data() + length.size(), scan.lengthBytes).ec != std::errc() ||
        scan.lengthBytes > limits.maxBodyBytes) {
        return Refused(kPayloadTooLarge);
    }
    return std::nullopt;
}

/// Reads the trailer from where the scan stopped to its end, as strictly as the head and within as much room. What it
/// says is of no use to the server, and is dropped.
Frame FrameTrailer(Connection& connection, const ConnectionLimits& limits) {
    RequestScan& scan = connection.scan;
    while (true) {
        std::string_view line;
        size_t next = 0;
        const LineKind kind =
            ReadLine(connection.input, scan.next, scan.trailerStart + limits.maxHeadBytes, scan.searched, line, next);
        if (kind != LineKind::Whole) {
            return Unread(kind);
        }
        if (!line.empty() && !ReadFieldLine(line)) {
            return Refused(kBadRequest);
        }
        scan.next = next;
        if (line.empty()) {
            return {.kind = Frame::Kind::Complete};
        }
    }
}

/// Follows the chunks of a body from where the scan stopped, to the end of its trailer.
Frame FrameChunks(Connection& connection, const ConnectionLimits& limits) {
    RequestScan& scan = connection.scan;
    const std::string_view input = connection.input;
    while (scan.trailerStart == 0) {
        if (scan.chunkBytes > 0) {
            const std::string_view data = input.substr(scan.next);
            if (data.size() < scan.chunkBytes + kLineEnd.size()) {
                return {};
            }
            if (data.substr(scan.chunkBytes, kLineEnd.size()) != kLineEnd) {
                return Refused(kBadRequest);
            }
            scan.chunkedBody.append(data.substr(0, scan.chunkBytes));
            scan.next += std::exchange(scan.chunkBytes, 0) + kLineEnd.size();
            continue;
        }
        std::string_view line;
        size_t next = 0;
        const size_t longest = kMaxChunkLineBytes + kLineEnd.size();
        switch (ReadLine(input, scan.next, scan.next + longest, scan.searched, line, next)) {
        case LineKind::Unended:
            return {};
        case LineKind::TooLong:
        case LineKind::Malformed:
            return Refused(kBadRequest);
        case LineKind::Whole:
            break;
        }
        const size_t digits = std::ranges::find_if_not(line, IsHexDigit) - line.begin();
        const std::string_view extension = line.substr(digits);
        if (digits == 0 || (!extension.empty() && extension.front() != ';') ||
            !std::ranges::all_of(extension, IsExtensionCharacter)) {
            return Refused(kBadRequest);
        }
        size_t size = 0;
        if (std::from_chars(line.data(), line.data() + digits, size, 16).ec != std::errc() ||
            size > limits.maxBodyBytes - scan.chunkedBody.size()) {
            return Refused(kPayloadTooLarge);
        }
        scan.next = next;
        if (size == 0) {
            scan.trailerStart = next;
        } else {
            scan.chunkBytes = size;
        }
    }
    return FrameTrailer(connection, limits);
}

} // namespace

Frame FrameRequest(Connection& connection, const ConnectionLimits& limits) {
    if (connection.scan.headBytes == 0) {
        if (const std::optional<Frame> head = FrameHead(connection, limits)) {
            return *head;
        }
        if (!connection.scan.head.NamesItsHost()) {
            return Refused(kBadRequest);
        }
        if (const std::optional<Frame> refusal = FrameBody(connection, limits)) {
            return *refusal;
        }
    }
    const RequestScan& scan = connection.scan;
    Frame frame;
    if (scan.isChunked) {
        frame = FrameChunks(connection, limits);
    } else {
        frame.wholeBytes = scan.headBytes + scan.lengthBytes;
        frame.kind = connection.input.size() >= frame.wholeBytes ? Frame::Kind::Complete : Frame::Kind::Partial;
    }
    if (frame.kind != Frame::Kind::Partial) {
        connection.owesContinue = false;
    }
    return frame;
}

} // namespace varnok::server
