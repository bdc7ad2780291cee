/*
 * Picks the answer to a request from its method and path, keeping no state of its own: whatever
 * outlasts a request lives in the services handed to Route. A post goes to the command service or
 * the registry, anything else to the content files or the time zone record. A body fault is
 * answered in the JSON that these callers read, while a path that nobody knows ends as a 404. The
 * selection record is built from the Host header, so that header is checked before any address is
 * made of it.
 */
#include "server/http/Routes.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "protocol/RegistryTerms.h"
#include "protocol/ServerPaths.h"
#include "server/Catalogue.h"
#include "server/Registry.h"
#include "server/commands/CommandService.h"

namespace varnok::server {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;

// Takes text that is already JSON, such as the dumped reply of AnswerCommand; a Json value goes
// through the overload below, which dumps it first.
HttpResponse JsonResponse(std::string body) {
    return {.contentType = "application/json", .body = std::move(body)};
}

HttpResponse JsonResponse(const Json& body) {
    return JsonResponse(body.Dump());
}

HttpResponse NotFound() {
    return {kHttpNotFound, "text/plain", "Not found\n"};
}

std::string AnswerCommand(const HttpRequest& request, CommandService& commands) {
    // The fault is told as a command reply with its own status code, and Route wraps it like any
    // other, so the failure shows in the JSON and not in the HTTP status.
    if (!request.bodyFault.empty()) {
        return CommandService::ReplyFor({StatusCode::Malformed, request.bodyFault}).Dump();
    }
    const auto form = request.Form();
    const auto name = form.find("request");
    const auto data = form.find("data");
    if (name == form.end()) {
        return CommandService::ReplyFor({StatusCode::Malformed, "The form has no field \"request\""}).Dump();
    }
    // A missing "data" field is passed on as nullopt and an empty one as an empty text, so the
    // command can tell the two apart.
    return commands.Execute(
        name->second, data == form.end() ? std::nullopt : std::optional<std::string_view>(data->second), request.reply);
}

HttpResponse AnswerRegistryCall(const HttpRequest& request, Registry& registry) {
    if (!request.bodyFault.empty()) {
        return JsonResponse(Registry::Failure(RegistryTerms::kMalformed, request.bodyFault));
    }
    const std::optional<Json> answer = registry.Answer(request.path, request.body);
    // An empty answer means that the registry does not serve this path.
    return answer ? JsonResponse(*answer) : NotFound();
}

bool IsHostAndPort(std::string_view text) {
    // The byte is taken as unsigned because std::isalnum is undefined for negative values, which a
    // plain char above 127 can have.
    const auto isAllowed = [](unsigned char byte) {
        return std::isalnum(byte) || std::string_view(".-_:[]").find(byte) != std::string_view::npos;
    };
    // all_of holds for an empty text, so a missing header has to be ruled out separately.
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

/// The host that the client used, without its port.
std::string_view HostName(std::string_view hostAndPort) {
    // The colons inside the brackets belong to an IPv6 address: "[::1]:8080" gives "[::1]".
    if (hostAndPort.starts_with('[')) {
        return hostAndPort.substr(0, hostAndPort.find(']') + 1);
    }
    const size_t colon = hostAndPort.find(':');
    // A single colon sets off the port: "play.example:8080" gives "play.example". Without a colon
    // both searches return npos and the whole text stays, as does one with several colons, such as
    // "::1", which is a bare IPv6 address.
    return colon == hostAndPort.rfind(':') ? hostAndPort.substr(0, colon) : hostAndPort;
}

/// Behind a TLS proxy every address goes through the proxy, which hands `/chat/` on to the chat's port.
std::string ChatUrl(const HttpRequest& request, const ChatPlace& chat) {
    // Comes first, so that a server without a chat names none even when an address is configured.
    if (chat.port == 0) {
        return {};
    }
    if (!chat.address.empty()) {
        return chat.address;
    }
    if (request.isBehindTls) {
        return fmt::format("https://{}/chat/", request.hostHeader);
    }
    return fmt::format("http://{}:{}/chat/", HostName(request.hostHeader), chat.port);
}

/// One record for every system and version, which points back at this server by the name that the client used for it.
HttpResponse ServerSelection(const HttpRequest& request, const ChatPlace& chat) {
    if (!IsHostAndPort(request.hostHeader)) {
        return {kHttpBadRequest, "text/plain", "The Host header is missing or malformed\n"};
    }
    const std::string origin = fmt::format("{}://{}", request.isBehindTls ? "https" : "http", request.hostHeader);
    const Json record = Json::Object({
        {"os", Json::Array({"*"})},
        {"kind", "companion"},
        {"version", Json::Array({"*"})},
        {"server_url", origin + std::string(ServerPaths::kCommands)},
        {"server_id", "GLOBAL"},
        {"chat_url", ChatUrl(request, chat)},
        {"chat_setting", ""},
        {"cdn_url", origin + std::string(ServerPaths::kContentRoot)},
        {"cdn_suburl", ""},
    });
    return JsonResponse(Json::Object({{"values", Json::Array({record})}}));
}

HttpResponse AnswerContent(const HttpRequest& request, std::string_view file, Catalogue& catalogue,
                           const ChatPlace& chat) {
    if (file.empty()) {
        return {.contentType = "text/plain", .body = "Varnok content server\n"};
    }
    if (file == ServerPaths::kServerSelection) {
        return ServerSelection(request, chat);
    }
    if (file.starts_with(ServerPaths::kChartFolder)) {
        // A chart without an archive falls through to the 404 below.
        if (auto archive = catalogue.ChartArchive(file.substr(ServerPaths::kChartFolder.size()))) {
            return {.contentType = "application/zip", .sharedBody = std::move(archive)};
        }
    }
    return NotFound();
}

/// The server does not locate its players, so everyone is in universal time and in no country.
Json Timezone() {
    const Json zone = Json::Object({{"zone_id", "0"},
                                    {"country_code", ""},
                                    {"zone_name", "Etc/UTC"},
                                    {"country_name", ""},
                                    {"abbreviation", "UTC"},
                                    {"gmt_offset", "0"},
                                    {"dst", "0"}});
    return Json::Object({{"result_code", 0}, {"result_message", "Success"}, {"timezone", zone}});
}

} // namespace

HttpResponse Route(const HttpRequest& request, CommandService& commands, Registry& registry, Catalogue& catalogue,
                   const ChatPlace& chat) {
    const std::string_view path = request.path;
    if (request.isPost) {
        // Every post to another path goes to the registry, even one below the content root.
        return path == ServerPaths::kCommands ? JsonResponse(AnswerCommand(request, commands))
                                              : AnswerRegistryCall(request, registry);
    }
    if (path.starts_with(ServerPaths::kContentRoot)) {
        // The root is cut off, so AnswerContent compares names relative to it and sees an empty
        // one for the root itself.
        return AnswerContent(request, path.substr(ServerPaths::kContentRoot.size()), catalogue, chat);
    }
    return path == ServerPaths::kTimezone ? JsonResponse(Timezone()) : NotFound();
}

} // namespace varnok::server
