/*
 * Runs HTTP requests through libcurl and turns their outcomes into HttpResponse values. A transfer
 * sets up its own easy handle and adds it to the multi handle of HttpConnections, whose Advance
 * does the network work. Meanwhile the library calls back with head lines and body bytes, which
 * collect in the transfer. When a transfer ends, Advance finds it through the pointer stored in
 * its handle and sets its result, and only then may TakeResponse be called. The connections must
 * outlive their transfers, which refer to them until destroyed.
 */
#include "engine/services/HttpTransfer.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/services/TrustedCertificates.h"

namespace varnok {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256L << 10;
constexpr int kLongestWaitMilliseconds = 100;

// A send or receive error on a reused connection gets a value of its own, since the server may
// have closed it while it lay idle. A receive error is thus KeptConnectionFailed there and
// ReceiveFailed on a new connection.
HttpFailure FailureOf(CURLcode code, bool onKeptConnection) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::NameNotResolved;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::NoConnection;
    case CURLE_RECV_ERROR:
        return onKeptConnection ? HttpFailure::KeptConnectionFailed : HttpFailure::ReceiveFailed;
    case CURLE_SEND_ERROR:
        return onKeptConnection ? HttpFailure::KeptConnectionFailed : HttpFailure::SendFailed;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return HttpFailure::ClosedEarly;
    case CURLE_PEER_FAILED_VERIFICATION:
        return HttpFailure::UntrustedCertificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpFailure::SecureChannelFailed;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return HttpFailure::ProtocolViolation;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    // Also takes in a reply over the size limit, too many redirects, and a transfer that could not
    // be added.
    default:
        return HttpFailure::Other;
    }
}

std::string Escape(std::string_view text) {
    // An empty view may hold a null pointer, so it is replaced by "". The library takes a length
    // of 0 as a request to measure the text itself, which gives 0 again for "".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.empty() ? "" : text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) {
        throw std::bad_alloc();
    }
    return escaped.get();
}

/// The user's own list, and this machine, where the built-in server runs.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    // The upper-case variable is read only when the lower-case one is not set at all; an empty
    // `no_proxy` still counts as set.
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// "host:port" of the address, and nothing of its path, its query or its user.
std::string HostAndPort(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Both stay null when a step fails, and curl_free accepts null, so one clean-up serves every
    // path.
    char* host = nullptr;
    char* port = nullptr;
    std::string hostAndPort;
    if (parsed && url && curl_url_set(parsed.get(), CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        hostAndPort = fmt::format("{}:{}", host, port);
    }
    curl_free(host);
    curl_free(port);
    return hostAndPort;
}

/// The subject and the issuer of the server's own certificate, as the library lists them; empty when it has none.
std::string SubjectAndIssuer(CURL* handle) {
    // The chain belongs to the handle and must not be freed here. Its first entry is the server's
    // own certificate.
    curl_certinfo* chain = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CERTINFO, &chain) != CURLE_OK || !chain || chain->num_of_certs < 1) {
        return {};
    }
    std::vector<std::string> fields;
    for (const curl_slist* field = chain->certinfo[0]; field; field = field->next) {
        const std::string_view line = field->data;
        for (const std::string_view name : {"Subject:", "Issuer:"}) {
            if (line.starts_with(name)) {
                // Drops the colon from the name and puts it in lower case, so "Subject:CN = a"
                // becomes "subject CN = a".
                fields.push_back(
                    fmt::format("{} {}", ToLower(name.substr(0, name.size() - 1)), Trim(line.substr(name.size()))));
            }
        }
    }
    return Join(fields, ", ");
}

/// The seconds of a "Retry-After" line; none for another line, or for the form that names a date.
std::optional<std::chrono::seconds> ReadRetryAfter(std::string_view line) {
    constexpr std::string_view kName = "retry-after:";
    // Header names may come in any case. "Retry-After: 120" gives 120 seconds, while a negative
    // number gives none.
    if (line.size() < kName.size() || ToLower(line.substr(0, kName.size())) != kName) {
        return std::nullopt;
    }
    const std::optional<int64_t> seconds = ParseLong(Trim(line.substr(kName.size())));
    return seconds && *seconds >= 0 ? std::optional(std::chrono::seconds(*seconds)) : std::nullopt;
}

long InfoOf(CURL* handle, CURLINFO info) {
    // Stays 0 when the library cannot answer. Only for values that the library reports as a long,
    // since it writes through this pointer.
    long value = 0;
    curl_easy_getinfo(handle, info, &value);
    return value;
}

} // namespace

HttpConnections::HttpConnections() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        multi = curl_multi_init();
    }
    if (!multi) {
        throw std::runtime_error("the HTTP library cannot start");
    }
}

HttpConnections::~HttpConnections() {
    // The multi handle goes before the library's global state, on which it depends.
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpConnections::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    // One call may end several transfers, so the queue is read until it is empty. Setting the
    // result is what makes IsFinished true; the handle stays attached until the transfer is
    // destroyed.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->result = message->data.result;
    }
}

void HttpConnections::WaitForActivity() {
    // Returns early when a connection has something to do, and after 100 ms at the latest, so that
    // the waiting client can run its own callback.
    curl_multi_poll(multi, nullptr, 0, kLongestWaitMilliseconds, nullptr);
}

HttpTransfer::HttpTransfer(HttpConnections& connections, const HttpRequest& request, size_t maxReplyBytes)
    : connections(connections), maxReplyBytes(maxReplyBytes) {
    // The handle is made by its member initialiser, which leaves null when the library cannot
    // create one.
    if (!handle) {
        throw std::bad_alloc();
    }
    SetAddress(request.url);
    SetMethod(request);
    AddHeader("Expect:"); // Saves a large post the 100-continue round trip.
    // Set after the last AddHeader, since appending to an empty list changes its first node. The
    // library does not copy the list, so `headers` must live as long as the transfer runs.
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    // Covers the whole transfer, redirects included. The library reads 0 as no limit.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle.get(), CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, &ReceiveHeadLine);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERDATA, this);
    // The library now holds this object's address here and in both callbacks, so the object must
    // stay where it is until it is destroyed.
    curl_easy_setopt(handle.get(), CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle.get(), CURLOPT_ERRORBUFFER, errorText.data());
    if (curl_multi_add_handle(connections.multi, handle.get()) != CURLM_OK) {
        // Such a transfer would never be reported by Advance. With its result set here it counts
        // as finished at once, and TakeResponse gives the failure.
        result = CURLE_FAILED_INIT;
    }
}

HttpTransfer::~HttpTransfer() {
    // Runs before the members are destroyed, since a handle must leave the multi handle before its
    // own clean-up.
    curl_multi_remove_handle(connections.multi, handle.get());
}

HttpResponse HttpTransfer::TakeResponse() {
    // Throws when the transfer is still running. The body is moved out below, so the response can
    // be taken only once.
    const CURLcode code = result.value();
    if (code == CURLE_PEER_FAILED_VERIFICATION) {
        ReportUntrusted();
    }
    if (code != CURLE_OK) {
        // No new connection made for this transfer means that it ran on a kept one. A write error
        // comes from Receive, which refuses bytes beyond the limit.
        return {.failure = FailureOf(code, InfoOf(handle.get(), CURLINFO_NUM_CONNECTS) == 0),
                .error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code)};
    }
    // The library may report success here, so the head is checked before the status is trusted.
    if (!hasWholeHead) {
        return {.failure = HttpFailure::ClosedEarly, .error = "The reply was cut off in its head"};
    }
    const auto status = static_cast<int>(InfoOf(handle.get(), CURLINFO_RESPONSE_CODE));
    // Whole-number division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails.
    // A redirect in answer to a post ends here too, as it is not followed.
    if (status / 100 != 2) {
        return {HttpFailure::ErrorStatus, status, std::move(body), fmt::format("HTTP status {}", status), retryAfter};
    }
    return {.status = status, .body = std::move(body)};
}

void HttpTransfer::ReportUntrusted() const {
    const char* url = nullptr;
    // The address last used, so that after a redirect the report names the host whose certificate
    // failed.
    curl_easy_getinfo(handle.get(), CURLINFO_EFFECTIVE_URL, &url);
    ReportUntrustedCertificate(HostAndPort(url), errorText.data(), SubjectAndIssuer(handle.get()));
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // The body never grows past the limit, so the subtraction cannot wrap. With 10 bytes left, a
    // block of 11 is refused whole, and returning fewer bytes than were given makes the library
    // end the transfer with a write error.
    if (size * count > self.maxReplyBytes - self.body.size()) {
        return 0;
    }
    self.body.append(bytes, size * count);
    return size * count;
}

size_t HttpTransfer::ReceiveHeadLine(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::string_view line(bytes, size * count);
    if (line.starts_with("HTTP/")) { // A new head: one of a redirect, or an interim answer, came before.
        self.hasWholeHead = false;
        // A wait asked for by a redirect must not stick to the final answer. After a 302 with
        // "Retry-After: 5" and then a 503 without one, none is left.
        self.retryAfter.reset();
    } else if (line == "\r\n" || line == "\n") {
        self.hasWholeHead = true;
    } else if (const std::optional<std::chrono::seconds> seconds = ReadRetryAfter(line)) {
        self.retryAfter = seconds;
    }
    // Every line is reported as taken, even one that is not used, since another count would abort
    // the transfer.
    return size * count;
}

void HttpTransfer::SetAddress(const std::string& url) {
    const bool secure = ToLower(url).starts_with("https:");
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https cannot be led to plain http by a redirect, while one that
    // began on http may move to https.
    curl_easy_setopt(handle.get(), CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    // With 2 the certificate must also carry the name of the host; the check above covers only its
    // chain.
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Kept even when the check fails, so that the terminal can say whose certificate it was.
    curl_easy_setopt(handle.get(), CURLOPT_CERTINFO, secure ? 1L : 0L);
    if (const std::string bundle = HttpCertificateBundle(); !bundle.empty()) {
        // The library takes its own copy, because `bundle` ends with this block, before the
        // transfer runs. With an empty bundle the library's default certificates stay in use.
        curl_blob blob{.data = const_cast<char*>(bundle.data()), .len = bundle.size(), .flags = CURL_BLOB_COPY};
        curl_easy_setopt(handle.get(), CURLOPT_CAINFO_BLOB, &blob);
    }
}

// A post holds the session key, so it never follows a redirect.
void HttpTransfer::SetMethod(const HttpRequest& request) {
    switch (request.method) {
    case HttpMethod::Get:
    case HttpMethod::Head:
        // A Head request is a Get whose reply has no body, so the library must not wait for one.
        curl_easy_setopt(handle.get(), CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
        curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L);
        break;
    case HttpMethod::PostUrlEncoded:
        SetUrlEncodedForm(request.form);
        break;
    case HttpMethod::PostMultipart:
        SetMultipartForm(request.form);
        break;
    case HttpMethod::PostJson:
        AddHeader("Content-Type: application/json");
        SetBody(request.body);
        break;
    }
}

void HttpTransfer::SetUrlEncodedForm(const HttpForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) {
        // Names and values are escaped one by one, so that only the joining signs stay bare. The
        // field "a b" with the value "1&2" becomes "a%20b=1%262".
        fields.push_back(Escape(name) + '=' + Escape(value));
    }
    SetBody(Join(fields, "&"));
}

void HttpTransfer::SetBody(const std::string& bytes) {
    // The size comes before the bytes, since the library copies as many as it has been told. This
    // also keeps zero bytes inside the body.
    curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    // Copied because the caller may pass a temporary, as SetUrlEncodedForm does. This option also
    // turns the request into a post.
    curl_easy_setopt(handle.get(), CURLOPT_COPYPOSTFIELDS, bytes.c_str());
}

void HttpTransfer::AddHeader(const char* line) {
    // Appending returns the head of the list, which is new when the list was empty, so ownership
    // is given up and taken back around the call.
    headers.reset(curl_slist_append(headers.release(), line));
}

void HttpTransfer::SetMultipartForm(const HttpForm& form) {
    parts.reset(curl_mime_init(handle.get()));
    for (const auto& [name, value] : form) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, name.c_str());
        // The value is copied with its length, so it may hold zero bytes, and the form need not
        // outlive this call.
        curl_mime_data(part, value.data(), value.size());
    }
    // The handle refers to the parts without owning them, so `parts` keeps them until the handle
    // is gone. The library writes the content type with its boundary itself.
    curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, parts.get());
}

} // namespace varnok
