#pragma once

#include <cstddef>
#include <string>

#include "server/http/ConnectionLimits.h"
#include "server/http/HttpMessage.h"

namespace varnok::server {

struct Connection;

/// How far the loop has read the request at the front of a connection's input.
struct RequestScan {
    /// Where the next line of the head, the next chunk's size line or data, or the next line of the trailer starts.
    size_t next = 0;
    /// How far the search for the end of the line at `next` has looked, so that a line that arrives a byte at a time is
    /// searched once, not again from its start with every byte.
    size_t searched = 0;
    /// Where the body starts, once the head's empty line has been read; 0 before.
    size_t headBytes = 0;
    RequestHead head;
    /// The body's length by its `Content-Length`, when it is not in chunks.
    size_t lengthBytes = 0;
    bool isChunked = false;
    /// The chunks' data as far as they have arrived.
    std::string chunkedBody;
    /// The size of the chunk whose size line has been read and whose data, at `next`, has not all arrived; 0 when none.
    size_t chunkBytes = 0;
    /// Where the trailer starts, once the last chunk has been read; 0 before.
    size_t trailerStart = 0;
};

/// Whether what a connection holds starts with a request that can be served without waiting on the client.
struct Frame {
    enum class Kind { Partial, Complete, Refused };

    Kind kind = Kind::Partial;
    /// The HTTP status that refuses the request; 0 when it is closed unanswered.
    int refusal = 0;
    /// The size of the whole request when it is known before it has arrived, or 0.
    size_t wholeBytes = 0;
};

/// Reads the request at the front of the connection's input, from where it left off: its head line by line, strictly,
/// then its body by its length or its chunks. An expectation of "100-continue" is left owed.
Frame FrameRequest(Connection& connection, const ConnectionLimits& limits);

} // namespace varnok::server
