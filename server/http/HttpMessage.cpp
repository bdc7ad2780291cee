/*
 * Reads the lines of a request's head and writes the bytes of replies. ReadRequestLine stores the
 * method, version, target and, for a whole address, the authority in a RequestHead; ReadFieldLine
 * only checks and splits one line and leaves storing the pair to its caller. The head's own
 * methods then answer from what was stored, so they rely on the request line and the fields having
 * been read first. Every reply here starts in FormatReply, so status line, length and closing are
 * written the same way; the busy and shared replies build on its result.
 */
#include "server/http/HttpMessage.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "base/Json.h"
#include "base/Text.h"
#include "protocol/StatusCode.h"

namespace varnok::server {
namespace {

constexpr int kServiceUnavailable = 503;
/// What a refused client is asked to wait before it asks again: about as long as the largest save takes to be stored,
/// or a stalled client to give way.
constexpr std::chrono::seconds kRetryAfter{1};

/// The characters of a method or of a field's name.
bool IsTokenCharacter(char c) {
    return ('0' <= c && c <= '9') || ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The test for empty text is needed because `all_of` holds for an empty range.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenCharacter);
}

/// Visible characters, and those past ASCII, which a value may hold as they are.
bool IsVisible(char c) {
    // A plain `char` may be signed, and a byte past ASCII would then be negative and fail the
    // comparison with 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return '0' <= c && c <= '9';
}

/// The characters of a host's name, or of an address in brackets besides its colons. An `@`, which would set a user's
/// name before the host, is not among them.
bool IsHostCharacter(char c) {
    return IsDigit(c) || ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') ||
           std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
}

/// A host and an optional port: a name (which may be empty), an IPv4 address, or an address in brackets.
bool IsHostAndPort(std::string_view text) {
    std::string_view port;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        // With no closing bracket `close` is `npos`, and this merely takes the rest of the text,
        // which the next test refuses. `[::1]:80` gives the address `::1` and the port `:80`.
        const std::string_view address = text.substr(1, close - 1);
        if (close == std::string_view::npos || address.empty() ||
            !std::ranges::all_of(address, [](char c) { return IsHostCharacter(c) || c == ':'; })) {
            return false;
        }
        port = text.substr(close + 1);
    } else {
        // Only the first colon splits, so a second one lands in the port and fails the digit test:
        // an IPv6 address passes only in brackets.
        const size_t colon = text.find(':');
        if (!std::ranges::all_of(text.substr(0, colon), IsHostCharacter)) {
            return false;
        }
        port = colon == std::string_view::npos ? std::string_view() : text.substr(colon);
    }
    // The port still has its colon here. A colon with no digits after it passes, while anything
    // else after a closing bracket, as in `[::1]x`, does not.
    return port.empty() || (port.front() == ':' && std::ranges::all_of(port.substr(1), IsDigit));
}

/// Keeps the target in the head, a whole address split into its authority and its path with its query; false when a
/// whole address names no host, or names a user.
bool ReadWholeTarget(std::string_view target, RequestHead& head) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (target.size() < scheme.size() || !EqualsIgnoreCase(target.substr(0, scheme.size()), scheme)) {
            continue;
        }
        const std::string_view rest = target.substr(scheme.size());
        const size_t pathStart = std::min(rest.find_first_of("/?"), rest.size());
        const std::string_view authority = rest.substr(0, pathStart);
        // The empty authority needs its own test, since IsHostAndPort accepts an empty name.
        if (authority.empty() || !IsHostAndPort(authority)) {
            return false;
        }
        // An address without a path asks for the root.
        const std::string_view path = rest.substr(pathStart);
        head.authority = authority;
        head.target = path.starts_with('/') ? std::string(path) : fmt::format("/{}", path);
        return true;
    }
    // Any other target is kept as it came. The authority is not cleared, so the head must come in
    // without one for Host() to fall back to the field.
    head.target = target;
    return true;
}

std::string_view ReasonOf(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 417:
        return "Expectation Failed";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Unknown";
    }
}

} // namespace

// The first field of that name counts. A missing field and an empty one both give an empty view;
// the view points into `fields` and lasts only as long as they stay unchanged.
std::string_view RequestHead::Field(std::string_view name) const {
    const auto found =
        std::ranges::find_if(fields, [&](const auto& field) { return EqualsIgnoreCase(field.first, name); });
    return found == fields.end() ? std::string_view() : std::string_view(found->second);
}

bool RequestHead::KeepsAlive() const {
    bool saysClose = false;
    bool saysKeepAlive = false;
    for (const auto& [name, value] : fields) {
        if (!EqualsIgnoreCase(name, "Connection")) {
            continue;
        }
        for (const std::string& option : Split(value, ',')) {
            saysClose = saysClose || EqualsIgnoreCase(Trim(option), "close");
            saysKeepAlive = saysKeepAlive || EqualsIgnoreCase(Trim(option), "keep-alive");
        }
    }
    return !saysClose && (!isHttp10 || saysKeepAlive);
}

// The host in a whole-address target takes precedence over the `Host` field.
std::string_view RequestHead::Host() const {
    return authority.empty() ? Field("Host") : std::string_view(authority);
}

// HTTP/1.1 needs exactly one `Host` field, HTTP/1.0 may leave it out, and neither may repeat it.
// An empty value counts as a valid one. The fields are checked even when the target brought its
// own authority.
bool RequestHead::NamesItsHost() const {
    size_t count = 0;
    for (const auto& [name, value] : fields) {
        if (EqualsIgnoreCase(name, "Host")) {
            if (!IsHostAndPort(value)) {
                return false;
            }
            ++count;
        }
    }
    return isHttp10 ? count <= 1 : count == 1;
}

std::string RequestHead::Path() const {
    // The query is cut off before decoding, so that an escaped question mark stays in the path:
    // `/a%3Fb?c=1` gives `/a?b`. A plus sign stays a plus.
    return DecodeEscapes(std::string_view(target).substr(0, target.find('?')), false);
}

bool ReadRequestLine(std::string_view line, RequestHead& head) {
    const size_t methodEnd = line.find(' ');
    // Without any space `methodEnd` is `npos`, and adding one wraps to 0; the search then finds
    // nothing again, and the line is refused below.
    const size_t targetEnd = line.find(' ', methodEnd + 1);
    if (targetEnd == std::string_view::npos) {
        return false;
    }
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = line.substr(targetEnd + 1);
    // A third space would end up in `version`, which must match exactly and in this case, so the
    // line holds just two.
    if (!IsToken(method) || target.empty() || !std::ranges::all_of(target, IsVisible) ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return false;
    }
    head.method = method;
    head.isHttp10 = version == "HTTP/1.0";
    // This can still fail once method and version are stored, so after false the head may be
    // partly filled and should not be used.
    return ReadWholeTarget(target, head);
}

// Both views point into `line`, which must outlive them. A blank is no token character, so a blank
// before the colon, or a line that begins with one, is refused. An empty value is accepted.
std::optional<std::pair<std::string_view, std::string_view>> ReadFieldLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
        return std::nullopt;
    }
    std::string_view value = line.substr(colon + 1);
    if (!std::ranges::all_of(value, [](char c) { return IsVisible(c) || IsBlank(c); })) {
        return std::nullopt;
    }
    while (!value.empty() && IsBlank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && IsBlank(value.back())) {
        value.remove_suffix(1);
    }
    return std::pair(line.substr(0, colon), value);
}

std::string DecodeEscapes(std::string_view text, bool isPlusBlank) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char* next = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits, which the end pointer proves: `%4g` stops after one
        // and stays as written, as does a `%` too close to the end. Decoded bytes are not looked
        // at again, so `%2541` gives `%41`, and `%2B` gives a plus even when pluses stand for
        // blanks.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(next, next + 2, byte, 16).ptr == next + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += isPlusBlank && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

Reply FormatReply(int status, std::string_view contentType, std::string_view body, bool closes, bool withBody) {
    std::string bytes = fmt::format("HTTP/1.1 {} {}\r\n", status, ReasonOf(status));
    if (!contentType.empty()) {
        bytes += fmt::format("Content-Type: {}\r\n", contentType);
    }
    // The length is that of the body even when `withBody` is false, so the head reads the same
    // with or without it. The last line end is the empty line that closes the head.
    bytes += fmt::format("Content-Length: {}\r\n{}\r\n", body.size(), closes ? "Connection: close\r\n" : "");
    if (withBody) {
        bytes.reserve(bytes.size() + body.size());
        bytes += body;
    }
    return {.bytes = std::move(bytes), .closes = closes};
}

Reply FormatBusyReply() {
    const std::string body =
        Json::Object({{"statusCode", static_cast<int>(StatusCode::Busy)},
                      {"message", "The server is busy: nothing was changed, and the request may be sent again"}})
            .Dump();
    Reply reply = FormatReply(kServiceUnavailable, "application/json", body, true);
    // FormatReply takes no further fields, so this one is inserted after the first line end, ahead
    // of the others. The body is untouched and its stated length still holds.
    const size_t afterStatusLine = reply.bytes.find(kLineEnd) + kLineEnd.size();
    reply.bytes.insert(afterStatusLine, fmt::format("Retry-After: {}\r\n", kRetryAfter.count()));
    return reply;
}

Reply FormatSharedReply(int status, std::string_view contentType, SharedBytes body, bool closes, bool withBody) {
    // The body is read for its length even when it is not sent, so `body` must not be null, and
    // this must come before the move below. FormatReply is told to leave it out, so its bytes are
    // shared rather than copied behind the head.
    Reply reply = FormatReply(status, contentType, *body, closes, false);
    if (withBody) {
        reply.shared = std::move(body);
    }
    return reply;
}

} // namespace varnok::server
