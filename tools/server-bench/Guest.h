#pragma once

// A guest of the server bench's, and what it makes of the server's replies.

#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <httplib.h>

#include "base/Json.h"
#include "protocol/ServerPaths.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"

namespace varnok::server {

/// The body of a reply that came; throws with the client's error for one that did not.
inline std::string BodyOf(const httplib::Result& result) {
    if (!result) {
        throw std::runtime_error(httplib::to_string(result.error()));
    }
    return result->body;
}

/// Sends a command as the game's form does; throws unless the server carries it out.
inline std::string PostCommand(httplib::Client& http, const ZRNetAPI& command, const Json& fields) {
    const std::string form =
        httplib::detail::params_to_query_str({{"request", command.ToString()}, {"data", fields.Dump()}});
    std::string reply =
        BodyOf(http.Post(std::string(ServerPaths::kCommands), form, "application/x-www-form-urlencoded"));
    if (!reply.starts_with(R"({"statusCode":200)")) {
        throw std::runtime_error(reply);
    }
    return reply;
}

/// Makes a new guest and signs him in: what every later command of his carries, `sk`, `usn`, `hid` and `did`.
inline Json SignInGuest(httplib::Client& http) {
    const Json guest = Json::Parse(BodyOf(http.Post(std::string(ServerPaths::kSdkGuest))));
    const Json login = Json::Object({{"hid", guest["hid"].Dump()}, {"did", guest["did"]}, {"sk", guest["token"]}});
    const Json row = Json::Parse(PostCommand(http, ZRNetAPI::GM_LOGIN, login))["returnValue"]["row"];
    return Json::Object({{"sk", row["sk"]}, {"usn", row["sn"]}, {"hid", guest["hid"]}, {"did", guest["did"]}});
}

/// A guest, signed in, who saves and reads his inventory as multipart forms, which escape nothing.
class Guest {
public:
    explicit Guest(const std::string& address) : http(address) {
        http.set_keep_alive(true);
        http.set_read_timeout(std::chrono::minutes(2));
        identity = SignInGuest(http);
    }

    /// The whole request that saves the row, ending its connection once answered.
    std::string SaveRequest(const std::string& row) const {
        const std::string body = Form(ZRNetAPI::DB_UPDATE, Signed(row));
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ServerPaths::kCommands, body.size(), body);
    }

    /// The whole request that reads his inventory, on a connection kept alive.
    std::string ReadRequest() const {
        const std::string body = Form(ZRNetAPI::DB_PRIVATE_CONTENTS, Json(identity).Set("table", kTable));
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ServerPaths::kCommands, body.size(), body);
    }

    /// The HTTP status of a save of the row on the kept-alive connection.
    int Save(const std::string& row) {
        const httplib::Result result =
            http.Post(std::string(ServerPaths::kCommands), Form(ZRNetAPI::DB_UPDATE, Signed(row)), kMultipart);
        return result ? result->status : 0;
    }

    /// The HTTP status of a read of his own inventory on the kept-alive connection.
    int Read() {
        const httplib::Result result =
            http.Post(std::string(ServerPaths::kCommands),
                      Form(ZRNetAPI::DB_PRIVATE_CONTENTS, Json(identity).Set("table", kTable)), kMultipart);
        return result ? result->status : 0;
    }

    /// Whether the stored inventory is the row, byte for byte as the server writes it.
    bool HoldsWhole(const std::string& row) {
        const Json rows = Json::Parse(
            Command(ZRNetAPI::DB_PRIVATE_CONTENTS, Json(identity).Set("table", kTable)))["returnValue"]["rows"];
        return rows.Size() == 1 && rows.Elements().front() == Json::Parse(row);
    }

private:
    static constexpr std::string_view kTable = "InventoryData";
    static constexpr const char* kMultipart = "multipart/form-data; boundary=b";

    Json Signed(const std::string& row) const {
        Json fields = identity;
        fields.Set("table", kTable).Set("field_data", row).Set("curtime", "0");
        return fields.Set("token", MakeWriteToken(identity["usn"].AsLong(), "0", row));
    }

    static std::string Form(const ZRNetAPI& command, const Json& fields) {
        return fmt::format(
            "--b\r\nContent-Disposition: form-data; name=\"request\"\r\n\r\n{}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n",
            command.ToString(), fields.Dump());
    }

    std::string Command(const ZRNetAPI& command, const Json& fields) {
        const httplib::Result result =
            http.Post(std::string(ServerPaths::kCommands), Form(command, fields), kMultipart);
        return result ? result->body : std::string();
    }

    httplib::Client http;
    Json identity;
};

/// Whether a reply refuses for want of room as the protocol says: 503 with a command's reply, and a Retry-After.
inline bool IsBusyReply(const std::string& reply) {
    const size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 503 ") || bodyStart == std::string::npos ||
        reply.find("\r\nRetry-After: ") > bodyStart) {
        return false;
    }
    try {
        const Json body = Json::Parse(reply.substr(bodyStart + 4));
        return body["statusCode"].AsInt() == 503 && !body["message"].AsString().empty();
    } catch (const JsonError&) {
        return false;
    }
}

/// The machine's load over the last minute and five, for a figure measured on a shared machine.
inline std::string MachineLoad() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    loadavg >> one >> five;
    return fmt::format("load {} {}", one, five);
}

} // namespace varnok::server
