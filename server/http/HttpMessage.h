#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/ReplyMemory.h"

namespace varnok::server {

/// What ends every line of a head, a chunk's framing and a multipart form's.
constexpr std::string_view kLineEnd = "\r\n";

/// A request's line and fields, read once by the connection loop, whose reading every later step takes as it is.
struct RequestHead {
    std::string method;
    /// As sent: the path and its query, without the scheme and authority of a target sent as a whole address.
    std::string target;
    /// The host and port of a target sent as a whole address, `http://HOST:PORT/path`; empty for a path alone.
    std::string authority;
    bool isHttp10 = false;
    std::vector<std::pair<std::string, std::string>> fields;

    /// The value of the first field of that name, in any case of its letters; empty when there is none.
    std::string_view Field(std::string_view name) const;
    /// The host that the client asked for: the authority of its target when it has one, before any Host field.
    std::string_view Host() const;
    /// Whether it names its host as its version asks: in one Host field at 1.1, a target sent whole included, in at
    /// most one at 1.0, each a host and an optional port.
    bool NamesItsHost() const;
    /// Whether the connection may serve another request after this one's reply.
    bool KeepsAlive() const;
    /// The target's path, without its query and with its escapes decoded.
    std::string Path() const;
};

/// A request that has arrived whole, its body freed of any chunks.
struct Request {
    RequestHead head;
    std::string body;
    /// What its reply counts while a worker makes it.
    ReplyMemory::Charge charge;
};

/// Bytes that many replies send alike, such as a chart archive, held once however many refer to them.
using SharedBytes = std::shared_ptr<const std::string>;

/// What is sent back, byte for byte, and whether the connection ends once it has gone.
struct Reply {
    std::string bytes;
    /// Sent after `bytes`, when there are such.
    SharedBytes shared;
    bool closes = false;
    /// What it counted while it was made, which the connection takes over.
    ReplyMemory::Charge charge;
    /// Not 0 when there was no room for the reply among the others: what it asked to count. `bytes` refuse it.
    size_t roomWanted = 0;
};

/// Reads a request line, without its line break, into the head; false when it is not one, or its target is a whole
/// address that is not a host's, or names a user.
bool ReadRequestLine(std::string_view line, RequestHead& head);

/// Reads a field line without its line break: a name, its colon at once, and a value of visible characters, blanks
/// and tabs. Whitespace before the colon or at the start of the line is refused, never read past.
std::optional<std::pair<std::string_view, std::string_view>> ReadFieldLine(std::string_view line);

/// Decodes the escapes of a path or of a form's text, where a plus stands for a blank.
std::string DecodeEscapes(std::string_view text, bool isPlusBlank);

/// A whole reply with its length. Its body is left out when `withBody` is false, as a HEAD request's is.
Reply FormatReply(int status, std::string_view contentType, std::string_view body, bool closes, bool withBody = true);
/// A request refused for want of room, which changed nothing: 503 with a command's reply that says so, and when to send
/// it again. The connection ends once it has gone.
Reply FormatBusyReply();
/// The same with a body that other replies share.
Reply FormatSharedReply(int status, std::string_view contentType, SharedBytes body, bool closes, bool withBody = true);

} // namespace varnok::server
