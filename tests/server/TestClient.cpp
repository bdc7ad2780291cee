/*
 * Speaks to the server as one device, turning commands into HTTP forms and replies into Json. Ask
 * and StatusOf go through Send, which adds the identity, then SendForm, which encodes the form,
 * and Exchange, which sends it and retries if need be. The login is state shared by these calls:
 * Sdk stores hid, token and did, and LogIn trades them for usn and the session key. Signed writes
 * need that usn, so they come after LogIn.
 */
#include "tests/server/TestClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "protocol/WriteToken.h"

namespace varnok::server {
namespace {

/// How many times a request is sent again after a kept-alive connection that closed without an answer.
constexpr int kRetries = 1;

httplib::Request MakeRequest(std::string method, std::string path, std::string body = {},
                             const std::string& contentType = {}) {
    httplib::Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    if (!contentType.empty()) {
        request.set_header("Content-Type", contentType);
    }
    return request;
}

// Fields that the caller gave win, even wrong ones, which lets a test speak with another player's
// identity.
Json WithDefaults(Json fields, const Json& defaults) {
    for (const auto& [key, value] : defaults.Members()) {
        if (!fields.Contains(key)) {
            fields.Set(key, value);
        }
    }
    return fields;
}

} // namespace

// Escapes neither names nor contents, so a content that holds a line break followed by the
// boundary's delimiter would end its section early. Without sections, only the closing delimiter
// remains.
std::string MultipartForm(const std::vector<std::pair<std::string, std::string>>& sections) {
    std::string form;
    for (const auto& [name, content] : sections) {
        form += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", kFormBoundary, name,
                            content);
    }
    return form + fmt::format("--{}--\r\n", kFormBoundary);
}

TestClient::TestClient(const std::string& address) {
    Connect(address);
}

// The move constructor and the destructor are defined here because the header only declares
// httplib::Client, and a unique_ptr needs the complete type to destroy it.
TestClient::TestClient(TestClient&&) noexcept = default;

TestClient::~TestClient() = default;

// Replaces the connection but leaves the login as it is, so a player can go on after the server
// restarts at another address.
void TestClient::Connect(const std::string& address) {
    // A test may kill the server in the middle of a write.
    std::signal(SIGPIPE, SIG_IGN);
    http = std::make_unique<httplib::Client>(address);
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    // Sends paths exactly as the test wrote them, without escaping them again.
    http->set_url_encode(false);
    http->set_read_timeout(std::chrono::minutes(1));
}

// Suppose the server closed an idle connection: attempt 0 fails as reused and unanswered, and
// attempt 1 opens a new one. If that fails too, the result has status 0. A failure on a connection
// that was new from the start is returned at once.
HttpAnswer TestClient::Exchange(const httplib::Request& request) {
    for (int attempt = 0;; ++attempt) {
        // Must be read before the send, which opens a connection itself if there is none.
        const bool isReused = http->is_socket_open() > 0;
        bool isAnswered = false;
        httplib::Request sent = request;
        // Runs once the head of the response has arrived, so an answer that breaks off in its body
        // still counts as answered and is not asked for again. Returning true lets the body be
        // read.
        sent.response_handler = [&isAnswered](const httplib::Response&) {
            isAnswered = true;
            return true;
        };
        httplib::Response response;
        httplib::Error error = httplib::Error::Success;
        if (http->send(sent, response, error)) {
            return {response.status, response.body};
        }
        // The client has closed the connection that failed, so that the next attempt opens a fresh one. A part of an
        // answer, or a fresh connection that failed, is the server's to explain.
        if (!isReused || isAnswered || attempt == kRetries) {
            return {};
        }
    }
}

HttpAnswer TestClient::Get(const std::string& path, const std::multimap<std::string, std::string>& headers) {
    httplib::Request request = MakeRequest("GET", path);
    request.headers = httplib::Headers(headers.begin(), headers.end());
    return Exchange(request);
}

HttpAnswer TestClient::Head(const std::string& path) {
    return Exchange(MakeRequest("HEAD", path));
}

HttpAnswer TestClient::Post(const std::string& path, const std::string& body, const std::string& contentType) {
    return Exchange(MakeRequest("POST", path, body, contentType));
}

Json TestClient::Sdk(const std::string& call, Json body) {
    body = WithDefaults(body, Json::Object({{"hid", hid}, {"token", token}, {"did", did}}));
    const Json answer = Json::Parse(Post("/sdk/" + call, body.Dump(), "application/json").body);
    // Takes the three values together, since a token is of use only with the hid and did it came
    // with. Other answers leave the sign-in untouched.
    if (answer.Contains("token")) {
        hid = answer["hid"].AsLong();
        token = answer["token"].AsString();
        did = answer["did"].AsString();
    }
    return answer;
}

Json TestClient::SendForm(const std::string& command, const std::string& data) {
    const std::string path = "/main.php?now=1";
    const HttpAnswer answer =
        sendsMultipart ? Post(path, MultipartForm({{"request", command}, {"data", data}}),
                              fmt::format("multipart/form-data; boundary={}", kFormBoundary))
                       : Post(path, httplib::detail::params_to_query_str({{"request", command}, {"data", data}}),
                              "application/x-www-form-urlencoded");
    // Comes before the check of the status, so a test that kills the server does not fail here.
    if (answer.status == 0) {
        return Json::Object();
    }
    // A refused command still has the HTTP status 200 and tells its error in the body, so any
    // other status fails the test.
    EXPECT_EQ(answer.status, 200);
    return Json::Parse(answer.body);
}

Json TestClient::Send(const std::string& command, Json fields) {
    const Json identity = Json::Object({{"sk", sessionKey}, {"usn", usn}, {"hid", hid}, {"did", did}});
    return SendForm(command, WithDefaults(std::move(fields), identity).Dump());
}

int TestClient::StatusOf(const std::string& command, Json fields) {
    const Json reply = Send(command, std::move(fields));
    // The 0 also stands for no answer, as the reply is then an empty object.
    return reply.Contains("statusCode") ? reply["statusCode"].AsInt() : 0;
}

Json TestClient::Ask(const std::string& command, Json fields) {
    const Json reply = Send(command, std::move(fields));
    // Does not end the test on failure; the caller still gets whatever returnValue holds.
    EXPECT_EQ(reply["message"], "Success") << command;
    return reply["returnValue"];
}

// Here sk carries the platform token, not the session key. Because it is already set, Send does
// not put the session key in its place. The hid goes as text, unlike the number that Send adds.
Json TestClient::PlatformFields() const {
    return Json::Object({{"hid", std::to_string(hid)}, {"sk", token}});
}

Json TestClient::LogIn() {
    const Json row = Ask("GM_LOGIN", PlatformFields())["row"];
    usn = row["sn"].AsInt();
    sessionKey = row["sk"].AsString();
    return row;
}

// The token covers the usn, the time and the exact text of fieldData, so changing one of them
// afterwards breaks the match. The table name is not part of it.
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

// Leaves out the identity, which Send adds once for the whole batch.
Json TestClient::Batch(const std::vector<std::pair<std::string, std::string>>& tables) const {
    Json saves = Json::Array();
    for (const auto& [table, fieldData] : tables) {
        saves.Add(Signed(table, fieldData));
    }
    return Json::Object({{"tables", std::move(saves)}});
}

std::string TestClient::Load(const std::string& table) {
    return Ask("DB_PRIVATE_CONTENTS", Json::Object({{"table", table}}))["rows"].Dump();
}

// The guest call has to come first, because LogIn proves the token that it stores.
TestClient JoinAsGuest(const std::string& address) {
    TestClient client(address);
    client.Sdk("guest");
    client.LogIn();
    return client;
}

// Only builds the text, for a test that writes to a connection itself. Unlike Send, it overwrites
// identity fields that the caller set. Each field in head must end with its own line break, as
// Content-Length follows directly.
std::string CommandRequest(std::string_view command, const TestClient& player, Json fields, std::string_view head) {
    fields.Set("sk", player.sessionKey).Set("usn", player.usn).Set("hid", player.hid).Set("did", player.did);
    const std::string body = MultipartForm({{"request", std::string(command)}, {"data", fields.Dump()}});
    return fmt::format(
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary={}\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        kFormBoundary, head, body.size(), body);
}

// For rows [{"id":1},{"id":2}] and the key id, the result is [1,2], in the order of the rows.
std::string Column(const Json& rows, std::string_view key) {
    Json values = Json::Array();
    for (const Json& row : rows.Elements()) {
        values.Add(row[key]);
    }
    return values.Dump();
}

} // namespace varnok::server
