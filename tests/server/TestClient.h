#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace httplib {
class Client;
struct Request;
} // namespace httplib

namespace varnok::server {

struct HttpAnswer {
    /// 0 when the server did not answer.
    int status = 0;
    std::string body;
};

/// The boundary of the multipart forms that tests send.
constexpr std::string_view kFormBoundary = "varnok-form";

/// A multipart form of the sections, in their order, whose boundary is kFormBoundary.
std::string MultipartForm(const std::vector<std::pair<std::string, std::string>>& sections);

/// One device that speaks to a real server over HTTP, as the game does: a request on a kept-alive connection that the
/// server closed as it went out, so that nothing of an answer came back, is sent once more on a fresh connection.
class TestClient {
public:
    explicit TestClient(const std::string& address);
    TestClient(TestClient&&) noexcept;
    ~TestClient();

    void Connect(const std::string& address);

    HttpAnswer Get(const std::string& path, const std::multimap<std::string, std::string>& headers = {});
    HttpAnswer Head(const std::string& path);
    HttpAnswer Post(const std::string& path, const std::string& body, const std::string& contentType);

    /// A call of the registry, as this device and its player. A sign-in in the answer is kept.
    Json Sdk(const std::string& call, Json body = Json::Object());

    /// The whole reply to a form; an empty object when the server did not answer.
    Json SendForm(const std::string& command, const std::string& data);
    /// Adds the identity and the session key to the fields that lack them.
    Json Send(const std::string& command, Json fields = Json::Object());
    int StatusOf(const std::string& command, Json fields = Json::Object());
    /// The return value of a command that must succeed.
    Json Ask(const std::string& command, Json fields = Json::Object());

    /// The fields that prove the platform token.
    Json PlatformFields() const;
    /// Returns the reply's row.
    Json LogIn();
    /// The fields of an insert or update, with their write token.
    Json Signed(const std::string& table, const std::string& fieldData) const;
    int Save(const std::string& table, const std::string& fieldData);
    /// The fields of a save of the tables together, each with its columns and write token, as one action sends them.
    Json Batch(const std::vector<std::pair<std::string, std::string>>& tables) const;
    /// The table's "rows", as JSON text.
    std::string Load(const std::string& table);

    int64_t hid = 0;
    std::string token;
    std::string did;
    int64_t usn = 0;
    std::string sessionKey;
    bool sendsMultipart = false;

private:
    HttpAnswer Exchange(const httplib::Request& request);

    std::unique_ptr<httplib::Client> http;
};

/// A new guest, logged in.
TestClient JoinAsGuest(const std::string& address);

/// A whole request for a command of the player's, as a multipart form, which escapes nothing. `head` ends the request's
/// head with fields of its own.
std::string CommandRequest(std::string_view command, const TestClient& player, Json fields, std::string_view head = "");

/// One member of each element, as JSON text.
std::string Column(const Json& rows, std::string_view key);

} // namespace varnok::server
