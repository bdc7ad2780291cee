#include "tests/server/TestClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "protocol/WriteToken.h"

namespace varnok::server {
namespace {

HttpAnswer ToAnswer(const httplib::Result& result) {
    return result ? HttpAnswer{result->status, result->body} : HttpAnswer();
}

Json WithDefaults(Json fields, const Json& defaults) {
    for (const auto& [key, value] : defaults.Members()) {
        if (!fields.Contains(key)) {
            fields.Set(key, value);
        }
    }
    return fields;
}

} // namespace

TestClient::TestClient(const std::string& address) {
    Connect(address);
}

TestClient::TestClient(TestClient&&) noexcept = default;

TestClient::~TestClient() = default;

void TestClient::Connect(const std::string& address) {
    // A test may kill the server in the middle of a write.
    std::signal(SIGPIPE, SIG_IGN);
    http = std::make_unique<httplib::Client>(address);
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_url_encode(false);
    http->set_read_timeout(std::chrono::minutes(1));
}

HttpAnswer TestClient::Get(const std::string& path, const std::multimap<std::string, std::string>& headers) {
    return ToAnswer(http->Get(path, httplib::Headers(headers.begin(), headers.end())));
}

HttpAnswer TestClient::Head(const std::string& path) {
    return ToAnswer(http->Head(path));
}

HttpAnswer TestClient::Post(const std::string& path, const std::string& body, const std::string& contentType) {
    return ToAnswer(http->Post(path, body, contentType));
}

Json TestClient::Sdk(const std::string& call, Json body) {
    body = WithDefaults(body, Json::Object({{"hid", hid}, {"token", token}, {"did", did}}));
    const Json answer = Json::Parse(Post("/sdk/" + call, body.Dump(), "application/json").body);
    if (answer.Contains("token")) {
        hid = answer["hid"].AsLong();
        token = answer["token"].AsString();
        did = answer["did"].AsString();
    }
    return answer;
}

Json TestClient::SendForm(const std::string& command, const std::string& data) {
    const std::string path = "/main.php?now=1";
    const httplib::MultipartFormDataItems sections = {{"request", command}, {"data", data}};
    const httplib::Params fields = {{"request", command}, {"data", data}};
    const httplib::Result result = sendsMultipart ? http->Post(path, sections) : http->Post(path, fields);
    if (!result) {
        return Json::Object();
    }
    EXPECT_EQ(result->status, 200);
    return Json::Parse(result->body);
}

Json TestClient::Send(const std::string& command, Json fields) {
    const Json identity = Json::Object({{"sk", sessionKey}, {"usn", usn}, {"hid", hid}, {"did", did}});
    return SendForm(command, WithDefaults(std::move(fields), identity).Dump());
}

int TestClient::StatusOf(const std::string& command, Json fields) {
    const Json reply = Send(command, std::move(fields));
    return reply.Contains("statusCode") ? reply["statusCode"].AsInt() : 0;
}

Json TestClient::Ask(const std::string& command, Json fields) {
    const Json reply = Send(command, std::move(fields));
    EXPECT_EQ(reply["message"], "Success") << command;
    return reply["returnValue"];
}

Json TestClient::PlatformFields() const {
    return Json::Object({{"hid", std::to_string(hid)}, {"sk", token}});
}

Json TestClient::LogIn() {
    const Json row = Ask("GM_LOGIN", PlatformFields())["row"];
    usn = row["sn"].AsInt();
    sessionKey = row["sk"].AsString();
    return row;
}

Json TestClient::Signed(const std::string& table, const std::string& fieldData) const {
    const std::string time = "1700000000";
    return Json::Object({{"table", table},
                         {"field_data", fieldData},
                         {"token", MakeWriteToken(usn, time, fieldData)},
                         {"curtime", time}});
}

int TestClient::Save(const std::string& table, const std::string& fieldData) {
    return StatusOf("DB_UPDATE", Signed(table, fieldData));
}

std::string TestClient::Load(const std::string& table) {
    return Ask("DB_PRIVATE_CONTENTS", Json::Object({{"table", table}}))["rows"].Dump();
}

TestClient JoinAsGuest(const std::string& address) {
    TestClient client(address);
    client.Sdk("guest");
    client.LogIn();
    return client;
}

std::string CommandRequest(std::string_view command, const TestClient& player, Json fields, std::string_view head) {
    fields.Set("sk", player.sessionKey).Set("usn", player.usn).Set("hid", player.hid).Set("did", player.did);
    const std::string body = fmt::format(
        "--b\r\nContent-Disposition: form-data; name=\"request\"\r\n\r\n{}\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n",
        command, fields.Dump());
    return fmt::format(
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        head, body.size(), body);
}

std::string Column(const Json& rows, std::string_view key) {
    Json values = Json::Array();
    for (const Json& row : rows.Elements()) {
        values.Add(row[key]);
    }
    return values.Dump();
}

} // namespace varnok::server
