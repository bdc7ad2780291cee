#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnok {

/// Makes the game's links, HTTP and chat, trust the certificate authorities in this PEM file as well as the system's,
/// such as the one that signed a server's own certificate. Nothing else about the check changes: a certificate must
/// still lead to an authority trusted so, and name the host. An empty path leaves the system's alone. It holds for
/// the whole process, from the links opened next. Throws std::runtime_error, with a message fit to show, when the file
/// cannot be read or holds no certificate.
void TrustCertificates(const std::filesystem::path& pemFile);

/// The authorities that TrustCertificates added, as PEM text; empty when it added none.
std::string AddedCertificates();

/// Says on the terminal, once a process for each host, that the host's certificate was not trusted, and how to trust
/// it. `host` is a name and a port, never more of an address; `why` and `certificate`, such as its subject and its
/// issuer, may each be empty. Any thread may call it.
void ReportUntrustedCertificate(std::string_view host, std::string_view why, std::string_view certificate);

/// For the HTTP link: the system's authorities and the added ones, as PEM text; empty when none were added, so that the
/// link keeps the system's own.
std::string HttpCertificateBundle();

} // namespace varnok
