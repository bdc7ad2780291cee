#include <array>
#include <future>
#include <thread>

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

/// Far past the idle time after which a worker ends, however busy the machine.
constexpr auto kWorkersPatience = 30s;

class BigRows : public ServerTest {
protected:
    BigRows() {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 4096));
        ::setrlimit(RLIMIT_NOFILE, &limit);
        // A reply that its client does not take stays for longer than any test waits, as a busy machine may make it
        // wait; and the server shares out the descriptors raised above.
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(),
                                     .clock = [this] { return now.load(); },
                                     .randomSeed = 1,
                                     .connections = {.reply = 60s}});
    }

    /// Whether a new guest signs in and saves, as the others go on, well within the deadlines that they hold it to.
    bool NewcomerIsServedAtOnce() const {
        std::future<int> status = std::async(std::launch::async, [this] { return Join().Save("PetData", "{}"); });
        const bool isServed = status.wait_for(kPatience) == std::future_status::ready;
        return isServed && status.get() == 200;
    }

    /// Whether a player's read of his own row is answered in full. A refusal leaves an answer that cannot be read.
    static bool ReadsOwnRow(TestClient& player) {
        try {
            return player.StatusOf("DB_PRIVATE_CONTENTS", Json::Object({{"table", "InventoryData"}})) == 200;
        } catch (const JsonError&) {
            return false;
        }
    }

    /// A guest whose own row of some `bytes` is stored.
    TestClient OwnerOf(size_t bytes) const {
        TestClient owner = Join();
        owner.sendsMultipart = true;
        EXPECT_EQ(owner.Save("InventoryData", LargeRow(bytes)), 200);
        return owner;
    }

    /// A new player saves a large row; what a client sends to ask for it over and over.
    std::string ReadsOfSavedRow(size_t rowBytes, int readsEach) const {
        const std::string read =
            CommandRequest("DB_PRIVATE_CONTENTS", OwnerOf(rowBytes), Json::Object({{"table", "InventoryData"}}));
        std::string reads;
        for (int i = 0; i < readsEach; ++i) {
            reads += read;
        }
        return reads;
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
    const std::string reads = ReadsOfSavedRow(kMegabyte, kReadsEach);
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

TEST_F(BigRows, TwelvePlayersWhoReadTheirOwnRowsOfSevenMegabytesAtOnceAreAllServed) {
    constexpr int kPlayers = 12;
    constexpr int kReadsEach = 10;
    std::vector<TestClient> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(OwnerOf(7 * kMegabyte));
    }
    std::atomic<int> served = 0;
    {
        std::vector<std::jthread> readers;
        for (TestClient& player : players) {
            readers.emplace_back([&] {
                for (int read = 0; read < kReadsEach; ++read) {
                    served += ReadsOwnRow(player) ? 1 : 0;
                }
            });
        }
    }

    // Twice as many rows as the replies may hold are made at once; each waits for room while the others are taken.
    EXPECT_EQ(served, kPlayers * kReadsEach);
}

/// Reads one whole reply a little at a time, pausing between, so that it goes out slowly but never stands still; the
/// status line, or nothing when the connection closed first.
std::string ReadPaced(RawConnection& reader, std::chrono::milliseconds pause) {
    std::string received;
    size_t whole = std::string::npos;
    while (received.size() < whole) {
        const std::string some = reader.ReadSome(kPatience);
        if (some.empty()) {
            return {};
        }
        received += some;
        constexpr std::string_view kLength = "Content-Length: ";
        if (const size_t headEnd = received.find("\r\n\r\n");
            whole == std::string::npos && headEnd != std::string::npos) {
            const size_t length = received.find(kLength);
            whole = headEnd + 4 + (length < headEnd ? std::stoul(received.substr(length + kLength.size())) : 0);
        }
        std::this_thread::sleep_for(pause);
    }
    return received.substr(0, received.find("\r\n"));
}

TEST_F(BigRows, AReadOfARowWaitsForRoomBeforeNoLargerOneThatCameFirst) {
    // Room for one of the large rows while it is sent, but not while the next is made.
    server.reset();
    server.emplace(ServerOptions{.dataFolder = folder.Path(),
                                 .clock = [this] { return now.load(); },
                                 .randomSeed = 1,
                                 .connections = {.reply = 60s, .maxUnsentBytes = 4 * kMegabyte}});
    constexpr size_t kLargeRow = 3'500'000;
    const auto readOf = [](const TestClient& owner) {
        return CommandRequest("DB_PRIVATE_CONTENTS", owner, Json::Object({{"table", "InventoryData"}}));
    };
    const TestClient first = OwnerOf(kLargeRow);
    const TestClient second = OwnerOf(kLargeRow);
    TestClient player = OwnerOf(400 * 1024);
    // Readers that take a little at a time and never stand still, so that their replies hold the room for a while;
    // the second far slower than the first.
    constexpr int kWindow = 64 * 1024;
    RawConnection firstReader(server->Port(), kWindow);
    RawConnection secondReader(server->Port(), kWindow);
    firstReader.Send(readOf(first));
    ASSERT_TRUE(firstReader.HasReplied());
    auto firstStatus = std::async(std::launch::async, [&] { return ReadPaced(firstReader, 2ms); });
    secondReader.Send(readOf(second));
    auto secondStatus = std::async(std::launch::async, [&] { return ReadPaced(secondReader, 20ms); });
    std::this_thread::sleep_for(100ms);

    // It comes after the second, which waits for the first's room; it is served as soon as the first has gone, long
    // before the second has been taken, and the second then.
    EXPECT_TRUE(ReadsOwnRow(player));
    EXPECT_EQ(firstStatus.get(), "HTTP/1.1 200 OK");
    EXPECT_EQ(secondStatus.get(), "HTTP/1.1 200 OK");
}

/// Suites named Slow... run in ./test.sh, and not under the sanitizers.
using SlowBigRows = BigRows;

TEST_F(SlowBigRows, LateGameRowsAndLargerAreServedBesideAThousandClientsThatAskForTheLargestChartAndNeverRead) {
    // The first as large as a veteran's bag, whose reply is larger than any that is granted whatever the others hold.
    constexpr std::array<size_t, 4> kRowBytes{67'793, 150 * 1024, 400 * 1024, kMegabyte};
    constexpr int kNonReaders = 1000;
    constexpr int kRequestsEach = 150;
    constexpr int kRounds = 10;
    std::vector<TestClient> owners;
    for (const size_t bytes : kRowBytes) {
        owners.push_back(OwnerOf(bytes));
    }
    std::string requests;
    for (int i = 0; i < kRequestsEach; ++i) {
        requests += LargestChartRequest();
    }
    const size_t start = ResidentBytes();
    ForgetResidentPeak();
    size_t served = 0;
    {
        // They come again after 29 s, before the server drops the replies that they have not taken.
        NonReaders flood(server->Port(), kNonReaders, requests, 29s);
        flood.WaitUntilOpen();
        for (int round = 0; round < kRounds; ++round) {
            for (TestClient& owner : owners) {
                served += ReadsOwnRow(owner) ? 1 : 0;
            }
        }
    }

    EXPECT_EQ(served, kRounds * kRowBytes.size());
    // The chart is held once for all of them: a copy for each would take 68 MB.
    if (kMeasuresMemory) {
        EXPECT_LT(PeakResidentBytes() - start, 40 * kMegabyte);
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

TEST_F(BigRows, TheWorkersAndTheMemoryOfCrowdsThatAskForALargeRowAndNeverReadComeBackOnceTheyHaveGone) {
    constexpr int kCrowds = 4;
    constexpr int kReaders = 300;
    constexpr int kReadsEach = 150;
    const std::string reads = ReadsOfSavedRow(kMegabyte, kReadsEach);
    const int startThreads = ThreadCount();
    const size_t start = ResidentBytes();
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        std::vector<RawConnection> readers;
        for (int i = 0; i < kReaders; ++i) {
            readers.emplace_back(server->Port(), 4096).Send(reads);
        }
        EXPECT_TRUE(NewcomerIsServedAtOnce());
    }

    // A worker that has had nothing to do for a while ends. Those of the newcomers may have ended already.
    const auto patience = std::chrono::steady_clock::now() + kWorkersPatience;
    while (ThreadCount() > startThreads && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LE(ThreadCount(), startThreads);
    if (kMeasuresMemory) {
        EXPECT_LT(SettledAbove(start), 30 * kMegabyte);
    }
}

} // namespace
} // namespace varnok::server
