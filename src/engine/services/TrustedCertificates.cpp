/*
 * Holds the process-wide certificate authorities added from a PEM file, and warns about hosts
 * whose certificates failed the check. TrustCertificates replaces two texts together: the added
 * certificates alone, and those same ones behind the system's bundle for HTTP. The two getters
 * hand out copies. One mutex guards both texts and the set of hosts already reported, so links on
 * different threads may ask at the same time.
 */
#include "engine/services/TrustedCertificates.h"

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace varnok {
namespace {

struct Trust {
    std::mutex mutex;
    std::string added;
    std::string httpBundle;
    std::set<std::string, std::less<>> reportedHosts;
};

Trust& Shared() {
    static Trust trust;
    return trust;
}

/// The file of authorities that the HTTP library reads when it is given none; empty when it has none.
std::string SystemBundle() {
    // A fresh handle, given no bundle of its own, tells which file curl would read by default. The
    // path is curl's string, so it is not freed here.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    char* path = nullptr;
    if (!handle || curl_easy_getinfo(handle.get(), CURLINFO_CAINFO, &path) != CURLE_OK || !path) {
        return {};
    }
    return TryReadFile(path).value_or("");
}

} // namespace

void TrustCertificates(const std::filesystem::path& pemFile) {
    std::string added;
    if (!pemFile.empty()) {
        const std::optional<std::string> text = TryReadFile(pemFile);
        if (!text) {
            throw std::runtime_error(fmt::format("{} cannot be read", pemFile.string()));
        }
        // Read only for its form here: Qt is not yet running, and the links read the certificates themselves.
        if (!Contains(*text, "-----BEGIN CERTIFICATE-----")) {
            throw std::runtime_error(fmt::format("{} holds no certificate in PEM form", pemFile.string()));
        }
        added = *text;
    }
    // Both texts are finished before the lock is taken, so a file that is refused leaves the
    // earlier trust as it was. The line break keeps the first added BEGIN line apart from a bundle
    // that ends without one.
    std::string httpBundle = added.empty() ? std::string() : SystemBundle() + "\n" + added;
    Trust& trust = Shared();
    const std::scoped_lock lock(trust.mutex);
    trust.added = std::move(added);
    trust.httpBundle = std::move(httpBundle);
}

std::string AddedCertificates() {
    Trust& trust = Shared();
    const std::scoped_lock lock(trust.mutex);
    return trust.added;
}

void ReportUntrustedCertificate(std::string_view host, std::string_view why, std::string_view certificate) {
    {
        Trust& trust = Shared();
        const std::scoped_lock lock(trust.mutex);
        // emplace reports false for a host already in the set, so the test and the entry are one
        // step under the lock. The lock is released before the warning is put together.
        if (!trust.reportedHosts.emplace(host).second) {
            return;
        }
    }
    std::string details = std::string(why);
    if (!certificate.empty()) {
        details += fmt::format("{}{}", details.empty() ? "" : "; ", certificate);
    }
    LogWarning(
        fmt::format("The certificate of {} is not trusted{}. If whoever runs that server gave you the certificate "
                    "of the authority that signed it, start the game with --trust FILE, FILE holding it in PEM "
                    "form.",
                    host, details.empty() ? "" : " (" + details + ")"));
}

std::string HttpCertificateBundle() {
    Trust& trust = Shared();
    const std::scoped_lock lock(trust.mutex);
    return trust.httpBundle;
}

} // namespace varnok
