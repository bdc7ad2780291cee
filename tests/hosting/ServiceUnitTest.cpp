#include <cstdlib>
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "tests/hosting/TlsProxy.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

/// The unit's settings that the server relies on.
struct Unit {
    std::string text;
    std::string execStart;
    int openFiles = 0;
};

/// The unit as the documentation's commands write it, into `folder` in place of systemd's, for a checkout in which the
/// tests' build stands for the one that they make.
Unit WriteUnit(const fs::path& folder) {
    const std::string commands = TlsProxy::ServiceCommands();
    const std::string opening = "cat >/etc/systemd/system/varnok.service <<EOF\n";
    const size_t begin = commands.find(opening);
    const size_t end = commands.find("\nEOF\n", begin);
    if (begin == std::string::npos || end == std::string::npos) {
        throw std::runtime_error("docs/server.md no longer writes the unit with " + opening);
    }
    const fs::path checkout = folder / "checkout";
    fs::create_directories(checkout / "build");
    fs::create_directory_symlink(Paths::Assets().parent_path(), checkout / "build/play");
    std::ofstream(folder / "unit.sh") << fmt::format("checkout='{}'\n", checkout.string())
                                      << ReplaceAll(commands.substr(begin, end + 5 - begin), "/etc/systemd/system",
                                                    folder.string());
    if (std::system(fmt::format("bash -eu '{}'", (folder / "unit.sh").string()).c_str()) != 0) {
        throw std::runtime_error("the documentation's commands do not write the unit");
    }
    Unit unit{.text = ReadFile(folder / "varnok.service")};
    std::smatch found;
    if (std::regex_search(unit.text, found, std::regex(R"(\nExecStart=(.*)\n)"))) {
        unit.execStart = found[1];
    }
    if (std::regex_search(unit.text, found, std::regex(R"(\nLimitNOFILE=(\d+)\n)"))) {
        unit.openFiles = std::stoi(found[1]);
    }
    return unit;
}

/// What the unit's command line prints until it is ready, run under this limit on open files, and its exit status once
/// it has been stopped as systemd stops it.
std::pair<std::string, int> ServeUnder(const std::string& command, int openFiles, const fs::path& folder) {
    const fs::path log = folder / "server.log";
    std::ofstream(folder / "serve.sh") << fmt::format(R"(prlimit --nofile={0}:{0} {1} >'{2}' 2>&1 &
server=$!
for _ in $(seq 600); do grep -q '^Its chat is on port' '{2}' && break; sleep 0.1; done
kill -TERM $server
wait $server
)",
                                                      openFiles, command, log.string());
    const int status = std::system(fmt::format("bash '{}'", (folder / "serve.sh").string()).c_str());
    return {ReadFile(log), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(ServiceUnit, SystemdTakesTheDocumentedUnitAndItsCommandLineServesWithAllItsConnectionsAndStopsCleanly) {
    const TemporaryFolder folder;
    Unit unit;
    ASSERT_NO_THROW(unit = WriteUnit(folder.Path()));
    for (const char* setting : {"\nUser=varnok\n", "\nRestart=on-failure\n", "\nWantedBy=multi-user.target\n"}) {
        EXPECT_THAT(unit.text, HasSubstr(setting));
    }
    EXPECT_THAT(unit.execStart, HasSubstr(" --data /var/lib/varnok"));

    ASSERT_EQ(std::system("command -v systemd-analyze >/dev/null"), 0)
        << "the test checks the unit with systemd-analyze: install Debian's systemd";
    const fs::path verified = folder.Path() / "verify.log";
    EXPECT_EQ(std::system(fmt::format("systemd-analyze verify '{}' >'{}' 2>&1",
                                      (folder.Path() / "varnok.service").string(), verified.string())
                              .c_str()),
              0);
    EXPECT_EQ(ReadFile(verified), "");

    // As written, but for a free port and a data folder of the test's.
    fs::create_directory(folder.Path() / "data");
    const std::string command = ReplaceAll(ReplaceAll(unit.execStart, "--port 8080", "--port 0"),
                                           "--data /var/lib/varnok", "--data " + (folder.Path() / "data").string());
    ASSERT_NE(command, unit.execStart);
    // Under a stock limit the server says what the unit's limit must be, and under the unit's it holds them all.
    constexpr int kStockLimit = 1024;
    const auto [stock, stockStatus] = ServeUnder(command, kStockLimit, folder.Path());
    EXPECT_THAT(stock, HasSubstr(fmt::format("raise the hard limit on open files to {} ", unit.openFiles)));
    EXPECT_EQ(stockStatus, 0);
    const auto [said, status] = ServeUnder(command, unit.openFiles, folder.Path());
    EXPECT_THAT(said, HasSubstr("Varnok server listening on http://127.0.0.1:"));
    EXPECT_THAT(said, Not(HasSubstr("It can hold")));
    EXPECT_EQ(status, 0) << said;
}

} // namespace
} // namespace varnok
