#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "base/Files.h"

namespace varnok {

/// The checkout that the tests were built from.
std::filesystem::path SourceFolder();

/// A program that a test runs, its output in a file. It is stopped with SIGTERM when it goes.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    /// Collects its exit once it has ended.
    bool HasEnded();

private:
    pid_t id = 0;
};

/// The program varnok-server on loopback, behind nginx of its own that runs the proxy configuration of the server's
/// documentation, as its set-up commands edit it for the host "localhost", but for its ports, its paths and its
/// certificate. That certificate names "localhost" too and is signed by an authority made for the run by the
/// documentation's own commands. Everything lives in a folder of its own.
class TlsProxy {
public:
    /// The configuration that docs/server.md shows.
    static std::filesystem::path ShippedConfiguration();
    /// The commands that docs/server.md gives to set up nginx, which name the host first.
    static std::string SetUpCommands();
    /// The commands that docs/server.md gives for a private authority and a certificate that it signs.
    static std::string PrivateAuthorityCommands();
    /// The commands that docs/server.md gives to run the server as a service.
    static std::string ServiceCommands();
    /// The commands that docs/server.md gives to check nginx's configuration and load it.
    static std::string LoadCommands();

    /// Throws std::runtime_error, saying what to install, when nginx or openssl is missing, and with their logs when
    /// either will not start.
    TlsProxy();
    ~TlsProxy();

    /// Such as "https://localhost:40123".
    std::string Address() const;
    int Port() const { return port; }
    /// The port that stands for port 80, which only redirects to https.
    int RedirectPort() const { return redirectPort; }
    int ServerPort() const { return serverPort; }
    int ChatPort() const { return chatPort; }
    std::filesystem::path Authority() const { return folder.Path() / "authority.pem"; }
    pid_t ServerProcess() const { return server->Id(); }
    /// Its master and its workers.
    std::vector<pid_t> ProxyProcesses() const;
    /// A line for each request: "CLIENT METHOD PATH STATUS UPSTREAM", the client's address and the server's, or "-"
    /// for a request that nginx answered itself.
    std::string AccessLog() const;

private:
    /// The block of commands of docs/server.md that follows the sentence that begins so, each on a line.
    static std::string CommandsAfter(std::string_view sentence);

    void MakeCertificate() const;
    void StartServer();
    void StartProxy(const std::filesystem::path& nginx);

    TemporaryFolder folder;
    int port = 0;
    int redirectPort = 0;
    int serverPort = 0;
    int chatPort = 0;
    std::optional<ChildProcess> server;
    std::optional<ChildProcess> proxy;
};

/// One end of an established TCP connection, addresses as /proc/net/tcp writes them.
struct TcpEnd {
    std::string local;
    std::string remote;
    int localPort = 0;
    int remotePort = 0;
};

/// The ends of the established TCP connections that these processes hold.
std::vector<TcpEnd> ConnectionsOf(const std::vector<pid_t>& processes);

} // namespace varnok
