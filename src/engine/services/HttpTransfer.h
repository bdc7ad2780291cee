#pragma once

#include <array>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/services/HttpMessage.h"

// HttpClient's use of libcurl. Nothing else includes this.

namespace varnok {

/// The running transfers, and the connections that they share.
class HttpConnections {
public:
    HttpConnections();
    ~HttpConnections();
    HttpConnections(const HttpConnections&) = delete;
    HttpConnections& operator=(const HttpConnections&) = delete;

    /// Does whatever can be done without waiting.
    void Advance();
    void WaitForActivity();

private:
    friend class HttpTransfer;

    CURLM* multi = nullptr;
};

/// One request on the wire. Destroying it abandons the request.
class HttpTransfer {
public:
    HttpTransfer(HttpConnections& connections, const HttpRequest& request, size_t maxReplyBytes);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsFinished() const { return result.has_value(); }
    HttpResponse TakeResponse();

private:
    friend class HttpConnections;

    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
    /// Called with each line of the head, its blank last line included.
    static size_t ReceiveHeadLine(char* bytes, size_t size, size_t count, void* transfer);

    void SetAddress(const std::string& url);
    void SetMethod(const HttpRequest& request);
    void SetUrlEncodedForm(const HttpForm& form);
    void SetBody(const std::string& bytes);
    void AddHeader(const char* line);
    void SetMultipartForm(const HttpForm& form);
    /// Says on the terminal whose certificate it was.
    void ReportUntrusted() const;

    HttpConnections& connections;
    size_t maxReplyBytes;
    std::string body;
    /// The library takes a connection that closes inside the head for the end of a reply without a body.
    bool hasWholeHead = false;
    std::optional<std::chrono::seconds> retryAfter;
    std::optional<CURLcode> result;
    /// The library's own account of a failure, more precise than its code's.
    std::array<char, CURL_ERROR_SIZE> errorText{};

    // The handle goes first, since it refers to the other two.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> parts{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace varnok
