/*
 * Turns a request that the connection loop has framed into the bytes of its reply. The loop calls
 * Serve on a worker, which checks the method, has ReadRequest build what the routes see, runs the
 * handler and formats its answer. The route counts on the request's own charge, by reference, and
 * that charge moves into the reply once the reply is formatted. What the handler throws ends in
 * Serve, as a 503 or a 500.
 */
#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include "base/Log.h"
#include "base/Text.h"
#include "server/Listening.h"
#include "server/http/ConnectionLoop.h"
#include "server/http/Forwarded.h"

namespace varnok::server {
namespace {

constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpServerFault = 500;

/// The value of a parameter of a header's value, such as the boundary of a content type; none when it has none.
std::optional<std::string> ParameterOf(std::string_view value, std::string_view wanted) {
    const std::vector<std::string> parts = Split(value, ';');
    // Part 0 is the value itself, so the search starts behind it: `form-data; name="save"` gives
    // `save` for `name`.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string part = Trim(parts[i]);
        const size_t equals = part.find('=');
        if (equals == std::string::npos || !EqualsIgnoreCase(Trim(part.substr(0, equals)), wanted)) {
            continue;
        }
        std::string found = Trim(part.substr(equals + 1));
        // A lone quote is no pair and stays as it is.
        if (found.size() >= 2 && found.front() == '"' && found.back() == '"') {
            found = found.substr(1, found.size() - 2);
        }
        return found;
    }
    return std::nullopt;
}

/// Splits a multipart form into its sections by name; false when it is not one.
bool ReadSections(std::string_view body, std::string_view boundary, std::map<std::string, std::string>& sections) {
    const std::string delimiter = fmt::format("--{}", boundary);
    // The line break before a delimiter belongs to the separator, so it is not part of the
    // section's value, and a delimiter in the middle of a line ends nothing.
    const std::string separator = fmt::format("{}{}", kLineEnd, delimiter);
    const std::string headersEnd = fmt::format("{0}{0}", kLineEnd);
    if (boundary.empty() || !body.starts_with(delimiter)) {
        return false;
    }
    // Each round starts just behind a delimiter: a line break there opens another section, and two
    // hyphens end the form, whatever follows them. `--b--` alone is thus a form without sections.
    for (std::string_view rest = body.substr(delimiter.size()); !rest.starts_with("--");) {
        if (!rest.starts_with(kLineEnd)) {
            return false;
        }
        rest.remove_prefix(kLineEnd.size());
        const size_t headers = rest.find(headersEnd);
        const size_t end = rest.find(separator, headers);
        if (headers == std::string_view::npos || end == std::string_view::npos) {
            return false;
        }
        std::optional<std::string> name;
        for (const std::string& line : Split(rest.substr(0, headers), '\n')) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos && EqualsIgnoreCase(Trim(line.substr(0, colon)), "Content-Disposition")) {
                name = ParameterOf(line.substr(colon + 1), "name");
            }
        }
        if (!name) {
            return false;
        }
        const size_t start = headers + headersEnd.size();
        // A later section of the same name replaces the earlier one.
        sections[*name] = rest.substr(start, end - start);
        rest.remove_prefix(end + separator.size());
    }
    return true;
}

// Moves a plain body out of `from` but copies multipart sections, and refers to its charge, so
// `from` must outlive the result.
HttpRequest ReadRequest(Request& from) {
    const RequestHead& head = from.head;
    HttpRequest request{.isPost = head.method == "POST",
                        .path = head.Path(),
                        .hostHeader = std::string(head.Host()),
                        .isBehindTls = IsForwardedFromTls(head),
                        .reply = from.charge};
    if (!request.isPost) {
        return request;
    }
    const std::string_view contentType = head.Field("Content-Type");
    if (!EqualsIgnoreCase(Trim(contentType.substr(0, contentType.find(';'))), "multipart/form-data")) {
        request.body = std::move(from.body);
    } else if (!ReadSections(from.body, ParameterOf(contentType, "boundary").value_or(""), request.sections)) {
        // Sections read before the fault stay in the map, so only this text tells that they are
        // incomplete. A missing boundary ends here too, passed on as an empty one.
        request.bodyFault = "The request's body cannot be read";
    }
    return request;
}

} // namespace

std::map<std::string, std::string> HttpRequest::Form() const {
    constexpr size_t kMaxFields = 16;
    std::map<std::string, std::string> fields = sections;
    // A multipart post leaves `body` empty, so its sections come back as they are, beyond the
    // limit too. Otherwise reading stops at 16 distinct names and drops the rest.
    for (std::string_view rest = body; !rest.empty() && fields.size() < kMaxFields;) {
        const std::string_view field = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        if (const size_t equals = field.find('='); equals != std::string_view::npos) {
            // Decoded only after the split, so that an escaped `&` or `=` stays within its text.
            // Of equal names the last wins.
            fields[DecodeEscapes(field.substr(0, equals), true)] = DecodeEscapes(field.substr(equals + 1), true);
        }
    }
    return fields;
}

HttpServer::HttpServer(const std::string& host, int wantedPort, Handler handler, const ConnectionLimits& limits)
    : HttpServer(ListenOn(host, wantedPort, SOMAXCONN, Listener::Http), std::move(handler), limits) {}

HttpServer::HttpServer(int listening, Handler handler, const ConnectionLimits& limits) : handler(std::move(handler)) {
    port = PortOf(listening);
    // Started last, because its workers may enter Serve, and so the handler, at once.
    loop = std::make_unique<ConnectionLoop>(listening, limits,
                                            [this](Request request) { return Serve(std::move(request)); });
}

HttpServer::~HttpServer() {
    // Ends the loop while the handler that its workers call still exists.
    loop.reset();
}

Reply HttpServer::Serve(Request request) const {
    const bool closes = !request.head.KeepsAlive();
    const std::string_view method = request.head.method;
    if (method != "GET" && method != "HEAD" && method != "POST") {
        return FormatReply(kHttpMethodNotAllowed, {}, {}, closes);
    }
    try {
        const HttpResponse answer = handler(ReadRequest(request));
        // A HEAD request runs the handler as a GET does; only the formatting leaves the body out.
        const bool withBody = method != "HEAD";
        Reply reply = answer.sharedBody
                          ? FormatSharedReply(answer.status, answer.contentType, answer.sharedBody, closes, withBody)
                          : FormatReply(answer.status, answer.contentType, answer.body, closes, withBody);
        // Moved only now, so that the room stays counted while the reply is formatted. On the
        // other paths the charge ends with the request.
        reply.charge = std::move(request.charge);
        return reply;
    } catch (const ReplyMemory::Exhausted& exhausted) {
        // Kept apart from the failures below, so that want of room is neither logged nor answered
        // as a fault.
        Reply refusal = FormatBusyReply();
        refusal.roomWanted = exhausted.wanted;
        return refusal;
    } catch (const std::exception& error) {
        LogWarning(fmt::format("A request failed on the server: {}", error.what()));
    } catch (...) {
        LogWarning("A request failed on the server");
    }
    // Reached only after a failure, whose text goes to the log and not to the client.
    return FormatReply(kHttpServerFault, {}, {}, closes);
}

} // namespace varnok::server
