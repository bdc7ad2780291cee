#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnok {

/// Field names and their values, in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, PostUrlEncoded, PostMultipart, PostJson };

/// What is asked of a server.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpForm form;
    /// For the whole exchange, in the device's time.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// Of a JSON post, which has no form.
    std::string body = {};

    /// Empty when the form has no such field.
    std::string Field(std::string_view name) const {
        for (const auto& [fieldName, value] : form) {
            if (fieldName == name) {
                return value;
            }
        }
        return {};
    }
};

/// Why an exchange failed. The numbers are the ones that the player sees in an error popup.
enum class HttpFailure {
    None = 0,
    NameNotResolved = 1,
    NoConnection = 2,
    ReceiveFailed = 3,
    SendFailed = 4,
    Cancelled = 6,
    ErrorStatus = 7, ///< The server answered, with a status outside 2xx.
    ClosedEarly = 8,
    UntrustedCertificate = 9,
    SecureChannelFailed = 10,
    ProtocolViolation = 11,
    KeptConnectionFailed = 12,
    TimedOut = 14,
    Other = 16,
};

/// How an exchange ended.
struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// The failure in words.
    std::string error;
    /// How long the server asked to be left alone before the request comes again, when it said so in seconds.
    std::optional<std::chrono::seconds> retryAfter;

    bool Succeeded() const { return failure == HttpFailure::None; }
    bool IsHttpError() const { return failure == HttpFailure::ErrorStatus; }
    bool IsNetworkError() const { return !Succeeded() && !IsHttpError(); }
};

} // namespace varnok
