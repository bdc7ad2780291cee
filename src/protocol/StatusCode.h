#pragma once

namespace varnok {

/// The "statusCode" of a command's reply. The HTTP status around it is 200, but for Busy.
enum class StatusCode {
    Success = 200,
    /// The request came before the login. The client shows nothing for it.
    NotLoggedIn = 400,
    /// A bad token, identity or session key, or a session that a newer login has replaced.
    Unauthorized = 401,
    Maintenance = 402,
    Barred = 403,
    NotFound = 404,
    NicknameInvalid = 405,
    NicknameTooLong = 406,
    NicknameTaken = 409,
    /// Malformed input, or a bad write token.
    Malformed = 422,
    ServerFault = 500,
    /// The server had no room for the request, and left everything as it was. The HTTP status is 503 as well, and its
    /// Retry-After says when to send the request again.
    Busy = 503,
    /// Made by the client itself, for a reply that is empty or is not JSON.
    NoUsableReply = 503,
};

} // namespace varnok
