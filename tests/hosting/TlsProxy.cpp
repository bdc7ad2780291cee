/*
 * Runs a real nginx with TLS before a real varnok-server, both as child processes with their files
 * in one temporary folder, so that tests meet the shipped configuration and the documented
 * commands. The certificate is made first, then the server starts and prints the ports it chose,
 * and only then can nginx's configuration be written with both. Commands are cut out of
 * docs/server.md by the sentence before them, so a change of wording there makes the set-up throw.
 * Further helpers read /proc to tell which TCP connections a set of processes holds.
 */
#include "tests/hosting/TlsProxy.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Paths.h"
#include "base/Text.h"
#include "tests/server/RawConnection.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

/// Only a start that has failed takes this long; it is no measure of speed.
constexpr auto kLongestStart = 60s;

/// What the operator's shell holds once the set-up's first line has named the host, as the certificate names it.
constexpr std::string_view kHostLine = "host=localhost\n";

/// Where Debian puts the programs that only root usually runs, which a user's PATH may lack.
std::filesystem::path FindProgram(const std::string& name) {
    // The user's own folders come first and the two system ones last. Without a PATH the list
    // starts with an empty entry, which is skipped below, as a bare relative name would be looked
    // up in the current folder.
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(std::string(path ? path : "") + ":/usr/sbin:/sbin", ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::filesystem::path RequireProgram(const std::string& name, std::string_view package) {
    std::filesystem::path found = FindProgram(name);
    if (found.empty()) {
        // The package goes only into this message, so that whoever runs the test learns what to
        // install.
        throw std::runtime_error(
            fmt::format("{} is not installed, and the TLS proxy's test runs it: install Debian's "
                        "{} (./test.sh installs what tools/packages.txt lists)",
                        name, package));
    }
    return found;
}

void Run(const std::string& command, const std::filesystem::path& log) {
    // Both output streams go to the log, whose text becomes part of the error, so a failed command
    // shows its own words in the test's result.
    if (std::system(fmt::format("{} >'{}' 2>&1", command, log.string()).c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} failed:\n{}", command, TryReadFile(log).value_or("")));
    }
}

void WaitUntil(std::string_view what, ChildProcess& process, const std::filesystem::path& log,
               const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + kLongestStart; !condition();) {
        // The condition is tried before this check, so a process that has met it counts as started
        // even if it ended just after. One that ends early fails at once, without waiting out the
        // deadline.
        if (process.HasEnded() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("{} did not start:\n{}", what, TryReadFile(log).value_or("")));
        }
        std::this_thread::sleep_for(10ms);
    }
}

/// The shipped file, with each of these in place of what it names; a change to the file that loses one fails here.
std::string Substitute(std::string text, const std::vector<std::pair<std::string, std::string>>& replacements) {
    // Applied one after another to the text as already changed, so a replacement must not bring in
    // a string that a later pair looks for.
    for (const auto& [shipped, used] : replacements) {
        const size_t at = text.find(shipped);
        // The second search rejects a string that occurs twice, where replacing the first alone
        // would leave the other pointing at the shipped port or path.
        if (at == std::string::npos || text.find(shipped, at + 1) != std::string::npos) {
            throw std::runtime_error(
                fmt::format("{} no longer holds \"{}\" once", TlsProxy::ShippedConfiguration().string(), shipped));
        }
        text.replace(at, shipped.size(), used);
    }
    return text;
}

int ParentOf(const std::filesystem::path& stat) {
    // A process may end between the listing of /proc and this read. The text is then empty,
    // rfind's npos plus one wraps to 0, and the parent stays 0, which is no child of the proxy.
    // For "42 (nginx) S 41 ..." the rest is " S 41 ...", which gives 41.
    const std::string text = TryReadFile(stat).value_or("");
    // "pid (name) state ppid ...": the name may hold blanks and brackets, but never after its last one.
    std::istringstream rest(text.substr(std::min(text.rfind(')') + 1, text.size())));
    std::string state;
    int parent = 0;
    rest >> state >> parent;
    return parent;
}

std::set<std::string> SocketsOf(const std::vector<pid_t>& processes) {
    // A set, because an nginx worker inherits descriptors from its master and the same socket can
    // turn up under both.
    std::set<std::string> sockets;
    for (const pid_t process : processes) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process), ignored)) {
            const std::string target = std::filesystem::read_symlink(entry.path(), ignored).string();
            if (target.starts_with("socket:[")) {
                // The link reads "socket:[12345]", 14 characters: 8 before the inode and one
                // bracket after it, so 14 - 9 = 5 characters from position 8 give "12345".
                sockets.insert(target.substr(8, target.size() - 9));
            }
        }
    }
    return sockets;
}

int PortOf(const std::string& address) {
    // The kernel writes the port in hexadecimal after the colon: "0100007F:1F90" gives 8080. An
    // IPv6 address there is one run of digits without colons, so the first colon serves for both
    // tables.
    return static_cast<int>(std::stoul(address.substr(address.find(':') + 1), nullptr, 16));
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& output) {
    // The pointers lead into the strings of `arguments`, taken by value so that they are writable
    // and live until the spawn is done.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // posix_spawn finds the end of the arguments by this null.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added. Input from /dev/null keeps a
    // program from waiting on the terminal, and the output must be opened before the error stream
    // is made a copy of it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // This form does not search PATH, so the first argument must be the program's path.
    const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        id = 0;
        throw std::runtime_error(fmt::format("cannot start {}", arguments[0]));
    }
}

ChildProcess::~ChildProcess() {
    // HasEnded comes first for two reasons: an id of 0 would make kill signal the test's whole
    // process group, and the id of a child already reaped may belong to another process. The wait
    // after the signal has no time limit.
    if (!HasEnded()) {
        ::kill(id, SIGTERM);
        ::waitpid(id, nullptr, 0);
    }
}

bool ChildProcess::HasEnded() {
    // With WNOHANG this returns 0 at once while the child runs. When it has ended, the call also
    // reaps it, so the id is cleared and not used again.
    if (id != 0 && ::waitpid(id, nullptr, WNOHANG) == id) {
        id = 0;
    }
    return id == 0;
}

std::filesystem::path SourceFolder() {
    return VARNOK_SOURCE_FOLDER;
}

std::filesystem::path TlsProxy::ShippedConfiguration() {
    return SourceFolder() / "docs/nginx/varnok.conf";
}

// nginx is looked for first, so that a missing one is reported before any work is done. The steps
// then depend on each other: StartProxy needs the certificate's files and the two ports that
// StartServer reads.
TlsProxy::TlsProxy() {
    const std::filesystem::path nginx = RequireProgram("nginx", "nginx-light");
    MakeCertificate();
    StartServer();
    StartProxy(nginx);
}

TlsProxy::~TlsProxy() {
    // The proxy first, so that nothing reaches the server as it stops.
    proxy.reset();
    // Each reset waits for its process to exit, so both are gone before the folder with their
    // files is destroyed as a member.
    server.reset();
}

std::string TlsProxy::Address() const {
    return fmt::format("https://localhost:{}", port);
}

std::vector<pid_t> TlsProxy::ProxyProcesses() const {
    // The master alone would not do: the connections are held by its workers, which are its direct
    // children.
    std::vector<pid_t> processes{proxy->Id()};
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        // Only the entries of /proc with numeric names are processes, and the digit check also
        // keeps stoi from throwing on the others.
        if (std::isdigit(static_cast<unsigned char>(name.front())) && ParentOf(entry.path() / "stat") == proxy->Id()) {
            processes.push_back(std::stoi(name));
        }
    }
    return processes;
}

std::string TlsProxy::AccessLog() const {
    // One line a request, in the format that StartProxy sets. Its last field is the server that
    // nginx passed the request to, or "-" where it answered by itself.
    return TryReadFile(folder.Path() / "access.log").value_or("");
}

std::string TlsProxy::CommandsAfter(std::string_view sentence) {
    const std::filesystem::path documentation = SourceFolder() / "docs/server.md";
    const std::string text = ReadFile(documentation);
    // The block indented by four blanks that follows the sentence, each line without its indent: its blank lines
    // are its own while an indented line follows them.
    const size_t said = text.find(sentence);
    // If the sentence is missing, this search starts at npos and finds nothing too; both are
    // checked together below.
    const size_t start = text.find("\n\n    ", said);
    if (said == std::string::npos || start == std::string::npos) {
        throw std::runtime_error(fmt::format("{} no longer says \"{}\"", documentation.string(), sentence));
    }
    // Skipping the two line breaks leaves the first line with its indent.
    const std::vector<std::string> lines = Split(text.substr(start + 2), '\n');
    std::string commands;
    for (size_t at = 0; at < lines.size(); ++at) {
        const auto isIndented = [&lines](size_t line) {
            return line < lines.size() && lines[line].starts_with("    ");
        };
        // Looks past blank lines to the next line with text. With "    a", "", "    b", "", "Text"
        // the blank between a and b is kept, while the one before Text ends the block, giving
        // "a\n\nb\n". At the end of the document `next` equals the size, which isIndented takes as
        // not indented.
        size_t next = at;
        while (next < lines.size() && lines[next].empty()) {
            ++next;
        }
        if (!isIndented(next)) {
            break;
        }
        for (; at < next; ++at) {
            commands += "\n";
        }
        // Only the block's own four blanks go; a deeper indent within a command stays.
        commands += lines[at].substr(4) + "\n";
    }
    return commands;
}

std::string TlsProxy::SetUpCommands() {
    // These sentences are looked up letter for letter, so each must stand unbroken on one line of
    // docs/server.md.
    return CommandsAfter("Then set up nginx, as root");
}

std::string TlsProxy::ServiceCommands() {
    return CommandsAfter("On a server machine, run it under systemd");
}

std::string TlsProxy::LoadCommands() {
    return CommandsAfter("Then check the configuration and load it");
}

std::string TlsProxy::PrivateAuthorityCommands() {
    return CommandsAfter("certificate that it signs for the name");
}

void TlsProxy::MakeCertificate() const {
    // The path found is not used; the call is there for its clear message when the program is
    // missing.
    RequireProgram("openssl", "openssl");
    const std::filesystem::path& at = folder.Path();
    // As the operator would in the shell that named the host, but for the folder, this proxy's.
    std::ofstream(at / "certificate.sh") << kHostLine
                                         << ReplaceAll(PrivateAuthorityCommands(), "/etc/ssl/varnok", at.string());
    // With -e the script stops at the first command that fails, and with -u an unset variable is
    // an error, not an empty string. StartProxy later expects fullchain.pem and privkey.pem in
    // this folder.
    Run(fmt::format("bash -eu '{}'", (at / "certificate.sh").string()), at / "openssl.log");
}

void TlsProxy::StartServer() {
    const std::filesystem::path log = folder.Path() / "server.log";
    // Port 0 leaves the choice to the server, so runs side by side do not collide; the numbers are
    // read from its log.
    server.emplace(std::vector<std::string>{Paths::Assets().parent_path() / "bin/varnok-server", "--host", "127.0.0.1",
                                            "--port", "0", "--data", folder.Path() / "server"},
                   log);
    // The line break after each number is part of the match, so a log caught half-written cannot
    // yield a port cut short, such as 80 for 8081.
    const std::regex ports(R"(listening on http://127\.0\.0\.1:(\d+)\nIts chat is on port (\d+)\n)");
    std::smatch found;
    // Declared outside the lambda because `found` holds positions within this string, and they are
    // read after the wait is over.
    std::string said;
    WaitUntil("varnok-server", *server, log, [&] {
        said = TryReadFile(log).value_or("");
        return std::regex_search(said, found, ports);
    });
    serverPort = std::stoi(found[1]);
    chatPort = std::stoi(found[2]);
}

void TlsProxy::StartProxy(const std::filesystem::path& nginx) {
    const std::filesystem::path& at = folder.Path();
    // nginx must be told its ports in the configuration, so they are picked before it starts.
    port = server::FreePort();
    redirectPort = server::FreePort();
    // The set-up's own copy and edit of the shipped file, as the operator runs them from the checkout.
    std::string edits(kHostLine);
    // Only the commands that copy and edit the site's file are run. The others of the set-up are
    // left out, and the file lands in this proxy's folder.
    for (const std::string& command : Split(SetUpCommands(), '\n')) {
        if (command.starts_with("cp ") || command.starts_with("sed ")) {
            edits += ReplaceAll(command, "/etc/nginx/sites-available/varnok", (at / "site.conf").string()) + "\n";
        }
    }
    std::ofstream(at / "site.sh") << edits;
    // Run from the checkout, as the documented commands name the shipped file relative to it.
    Run(fmt::format("cd '{}' && bash -eu '{}'", SourceFolder().string(), (at / "site.sh").string()), at / "site.log");
    std::ofstream(at / "varnok.conf") << Substitute(
        ReadFile(at / "site.conf"),
        {{"listen 443 ssl;", fmt::format("listen 127.0.0.1:{} ssl;", port)},
         {"listen 80 default_server;", fmt::format("listen 127.0.0.1:{} default_server;", redirectPort)},
         {"/etc/ssl/varnok/fullchain.pem", (at / "fullchain.pem").string()},
         {"/etc/ssl/varnok/privkey.pem", (at / "privkey.pem").string()},
         {"http://127.0.0.1:8080;", fmt::format("http://127.0.0.1:{};", serverPort)},
         {"http://127.0.0.1:8081;", fmt::format("http://127.0.0.1:{};", chatPort)}});
    // Root's nginx would hand its workers to another user, who could not read this folder.
    const std::string user = ::geteuid() == 0 ? fmt::format("user {};\n", ::getpwuid(0)->pw_name) : "";
    // "daemon off" keeps nginx's master as the very process that was spawned, so its id is the one
    // to watch, to stop and to find in nginx.pid. The temporary paths lie in the test's folder, as
    // the packaged ones may be closed to an ordinary user. Doubled braces come out of fmt as
    // single ones.
    std::ofstream(at / "nginx.conf") << fmt::format(R"({0}daemon off;
worker_processes 1;
pid {1}/nginx.pid;
events {{
    # Debian's nginx.conf gives each worker 768, and starts a worker for each core; this one worker holds as many as
    # two would, the pinger's 800 connections among them.
    worker_connections 1536;
}}
http {{
    log_format requests '$remote_addr $request_method $uri $status $upstream_addr';
    access_log {1}/access.log requests;
    client_body_temp_path {1}/body;
    proxy_temp_path {1}/proxy;
    fastcgi_temp_path {1}/fastcgi;
    uwsgi_temp_path {1}/uwsgi;
    scgi_temp_path {1}/scgi;
    include {1}/varnok.conf;
}}
)",
                                                    user, at.string());
    const std::filesystem::path log = at / "error.log";
    // As the operator checks it before he reloads.
    Run(fmt::format("'{}' -t -q -p '{}' -c '{}' -e '{}'", nginx.string(), at.string(), (at / "nginx.conf").string(),
                    log.string()),
        at / "nginx-check.log");
    // Giving -e on the command line sends even the errors met before the configuration is read to
    // the log that a failed start quotes.
    proxy.emplace(std::vector<std::string>{nginx, "-p", at, "-c", at / "nginx.conf", "-e", log}, at / "nginx.log");
    // nginx writes its pid once it listens.
    WaitUntil("nginx", *proxy, log,
              [&] { return Trim(TryReadFile(at / "nginx.pid").value_or("")) == std::to_string(proxy->Id()); });
}

std::vector<TcpEnd> ConnectionsOf(const std::vector<pid_t>& processes) {
    constexpr std::string_view kEstablished = "01";
    // Joins two views of the kernel: the descriptors of the processes give socket inodes, and the
    // TCP tables give the addresses for each inode. A connection within the machine is in the
    // tables twice, once for each end, and the inodes keep only the end that these processes hold.
    const std::set<std::string> sockets = SocketsOf(processes);
    std::vector<TcpEnd> ends;
    // Both tables are read because a socket opened for IPv6 is listed only in the second, even
    // when it carries IPv4.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // The first line holds the column titles.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            // The ten columns are read in order to reach the inode. The two queue sizes are joined
            // by a colon and so count as one.
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            // Listening sockets and those already closing have other states and are not counted.
            if (state == kEstablished && sockets.contains(inode)) {
                ends.push_back({local, remote, PortOf(local), PortOf(remote)});
            }
        }
    }
    return ends;
}

} // namespace varnok
