#include <future>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>

#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

constexpr size_t kMegabyte = 1024 * 1024;

/// The sanitizer's allocator keeps what is freed for a while, so that memory tells nothing under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

/// A whole request for a command, as a multipart form, which escapes nothing.
std::string CommandRequest(std::string_view command, const TestClient& player, Json fields) {
    fields.Set("sk", player.sessionKey).Set("usn", player.usn).Set("hid", player.hid).Set("did", player.did);
    const std::string body = fmt::format(
        "--b\r\nContent-Disposition: form-data; name=\"request\"\r\n\r\n{}\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n",
        command, fields.Dump());
    return fmt::format(
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
}

class BigRows : public ServerTest {
protected:
    BigRows() {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 2048));
        ::setrlimit(RLIMIT_NOFILE, &limit);
        // A reply that its client does not take stays for longer than any test waits, as a busy machine may make it
        // wait; and the server shares out the descriptors raised above.
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .clock = [this] { return now.load(); },
                                     .randomSeed = 1, .connections = {.reply = 60s}});
    }

    /// Whether a new guest signs in and saves, as the others go on, well within the deadlines that they hold it to.
    bool NewcomerIsServedAtOnce() const {
        std::future<int> status = std::async(std::launch::async, [this] { return Join().Save("PetData", "{}"); });
        const bool isServed = status.wait_for(kPatience) == std::future_status::ready;
        return isServed && status.get() == 200;
    }

    /// Waits, up to the patience, for the memory to fall back near `start`.
    static size_t SettledAbove(size_t start) {
        const auto patience = std::chrono::steady_clock::now() + kPatience;
        constexpr size_t kMargin = 30 * kMegabyte;
        while (ResidentBytes() > start + kMargin && std::chrono::steady_clock::now() < patience) {
            std::this_thread::sleep_for(50ms);
        }
        return ResidentBytes() > start ? ResidentBytes() - start : 0;
    }
};

TEST_F(BigRows, ANewcomerIsServedAtOnceBesideThreeHundredClientsThatAskForALargeRowAndNeverRead) {
    constexpr int kReaders = 300;
    constexpr int kReadsEach = 150;
    TestClient owner = Join();
    owner.sendsMultipart = true;
    ASSERT_EQ(owner.Save("InventoryData", LargeRow(kMegabyte)), 200);
    const std::string read = CommandRequest("DB_PRIVATE_CONTENTS", owner, Json::Object({{"table", "InventoryData"}}));
    std::string reads;
    for (int i = 0; i < kReadsEach; ++i) {
        reads += read;
    }
    const size_t start = ResidentBytes();
    ForgetResidentPeak();
    std::vector<RawConnection> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back(server->Port(), 4096).Send(reads);
    }

    // Each reply that is being made or waits for its reader counts toward what the replies may hold together.
    EXPECT_TRUE(NewcomerIsServedAtOnce());
    readers.clear();
    if (kMeasuresMemory) {
        EXPECT_LT(PeakResidentBytes(), 256 * kMegabyte);
        EXPECT_LT(SettledAbove(start), 30 * kMegabyte);
    }
}

TEST_F(BigRows, ANewcomerIsServedAtOnceBesideAHundredSavesOfRowsNearTheLargestBodyAndTheirMemoryComesBack) {
    constexpr int kSaves = 100;
    TestClient owner = Join();
    const std::string save = CommandRequest("DB_UPDATE", owner, owner.Signed("InventoryData", LargeRow(8'000'000)));
    const size_t start = ResidentBytes();
    std::atomic<int> sent = 0;
    std::vector<std::jthread> savers;
    for (int i = 0; i < kSaves; ++i) {
        savers.emplace_back([&] {
            RawConnection saver(server->Port());
            // Those past what the server buffers are refused before they have been taken whole.
            saver.Offer(save);
            ++sent;
            // The others are answered once stored, however long a busy machine takes.
            saver.HasReplied(60s);
        });
    }
    while (sent < kSaves) {
        std::this_thread::sleep_for(1ms);
    }

    // The stored ones are merged and written while the newcomer's sign-in and save go past them.
    EXPECT_TRUE(NewcomerIsServedAtOnce());
    savers.clear();
    if (kMeasuresMemory) {
        EXPECT_LT(SettledAbove(start), 30 * kMegabyte);
    }
    EXPECT_EQ(Json::Parse(owner.Load("InventoryData")).Elements().at(0).Size(), 64U);
}

} // namespace
} // namespace varnok::server
