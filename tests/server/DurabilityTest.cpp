/*
 * Checks that acknowledged saves outlast kills, stops, a full disk and a backup, and that the
 * program explains a start it has to refuse. The ServerProgram tests run the real program through
 * ServerProcess, so that they can signal it, limit it and read what it prints. The Durability
 * tests use the fixture's server inside the test's own process. In both, a save is mostly a
 * counter: Counter writes it and LoadCounter reads it back, so one number tells which save the
 * store holds.
 */
#include <csignal>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "server/store/Database.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Durability = ServerTest;

// The padding sets the size of a save, from 1,000 characters up to the million that the test of a
// full disk needs.
std::string Counter(int count, size_t padding = 1000) {
    return Json::Object({{"count", count}, {"padding", std::string(padding, 'x')}}).Dump();
}

// Load answers with an array of rows, and the counter is read from the first, so the player must
// have saved before.
int LoadCounter(TestClient& player) {
    return Json::Parse(player.Load("PetData")).Elements().at(0)["count"].AsInt();
}

TEST(ServerProgram, AKillDuringAStreamOfSavesLosesNoneThatWasAcknowledged) {
    const TemporaryFolder folder;
    std::optional<ServerProcess> process(folder);
    TestClient player = JoinAsGuest(process->Address());
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < 5; ++round) {
        // Each round asks for one save more than the last, 40 in the first and 44 in the fifth, on
        // top of those already acknowledged.
        const int goal = acknowledged + 40 + round;
        std::atomic<bool> isSaving = true;
        std::thread saver([&] {
            // A save is counted only once its 200 has arrived. The kill ends this loop, as the
            // save then under way no longer gets a 200.
            while (player.Save("PetData", Counter(acknowledged + 1)) == 200) {
                ++acknowledged;
            }
            isSaving = false;
        });
        // Watching isSaving keeps this from waiting forever if a save is refused before the goal
        // is reached.
        while (isSaving && acknowledged < goal) {
            std::this_thread::sleep_for(1ms);
        }
        process->Stop(SIGKILL);
        // The thread is joined before the assertion, since a failed ASSERT returns at once and
        // destroying a joinable std::thread ends the whole test program.
        saver.join();
        ASSERT_GE(acknowledged, goal);

        process.emplace(folder);
        player.Connect(process->Address());
        // The kill may fall after a save is stored but before its answer arrives. With 40
        // acknowledged, both 40 and 41 are right, while 39 would be a lost save.
        EXPECT_THAT(LoadCounter(player), testing::AnyOf(acknowledged.load(), acknowledged + 1));
    }
}

TEST(ServerProgram, AFullDiskRefusesTheSaveAndLosesNothing) {
    const TemporaryFolder folder;
    ServerProcess process(folder);
    TestClient player = JoinAsGuest(process.Address());
    player.Save("PetData", Counter(1));

    // From here on the process cannot grow a file past 500,000 bytes, so a save of a million
    // characters fails as it would on a full disk.
    process.LimitFileSize(500'000);
    const Json reply = player.Send("DB_UPDATE", player.Signed("PetData", Counter(2, 1'000'000)));
    // The database's own words are for the operator's log, not for the player.
    EXPECT_EQ(reply.Dump(), R"({"statusCode":500,"message":"The server could not carry out the command"})");
    EXPECT_EQ(LoadCounter(player), 1);

    // With room again, the same process must take a save as large as the one it refused, without a
    // restart.
    process.LimitFileSize(RLIM_INFINITY);
    EXPECT_EQ(player.Save("PetData", Counter(3, 1'000'000)), 200);
    EXPECT_EQ(LoadCounter(player), 3);
}

TEST(ServerProgram, TakesMailWhileRunningKeepsItsFolderToItselfAndStopsCleanly) {
    const TemporaryFolder folder;
    ServerProcess process(folder);
    TestClient player = JoinAsGuest(process.Address());

    // The second server has to give up with status 1 and leave the first one running, as the rest
    // of the test still uses it.
    ServerProcess second(folder);
    EXPECT_EQ(second.firstLine, fmt::format("Varnok is already running on the data folder {}: another server or game "
                                            "holds it. Give another folder with --data.",
                                            folder.Path().string()));
    EXPECT_EQ(second.Wait(), 1);

    // Unlike a second server, the mail command works on a folder that a server holds. One player
    // has joined, hence "Posted to 1 player."
    ServerProcess mail(folder,
                       {"mail", "--all", "--reward", "Coin:Gold:1000", "--reward", "Coin:Gem:50", "--icon", "Gem"});
    EXPECT_EQ(mail.firstLine, "Posted to 1 player.");
    EXPECT_EQ(mail.Wait(), 0);
    // The two rewards arrive as one mail, each column joined by commas in the order of the
    // options: Gold,Gem goes with 1000,50.
    EXPECT_EQ(Column(player.Ask("DB_MAIL_GET_LIST")["fromAdmin"], "item"),
              R"([{"Reward_Main_Type":"Coin,Coin","Reward_Sub_Type":"Gold,Gem","Reward_Value":"1000,50",)"
              R"("Res_Name":"Gem","chartFileName":"PostRewardTable.xlsx"}])");

    EXPECT_EQ(process.Stop(SIGTERM), 0);
}

TEST(ServerProgram, EachStopSignalClosesTheStoreWholeAndLetsTheFolderGo) {
    const TemporaryFolder folder;
    // A closed terminal sends SIGHUP, and Ctrl-C SIGINT.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ServerProcess process(folder);
        TestClient player = JoinAsGuest(process.Address());
        // The signal's number serves as the count, so each round saves a different value.
        ASSERT_EQ(player.Save("PetData", Counter(signal)), 200);
        EXPECT_EQ(process.Stop(signal), 0) << signal;
        // Closed whole: its log is folded into the store, and nothing is left to replay.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "varnok.db-wal")) << signal;
        ServerProcess again(folder);
        player.Connect(again.Address());
        EXPECT_EQ(LoadCounter(player), signal);
    }
}

TEST(ServerProgram, ABackupTakenWhileAPlayerSavesOpensAndHoldsEverySaveAcknowledgedBeforeIt) {
    const TemporaryFolder folder;
    const TemporaryFolder restored;
    ServerProcess process(folder);
    TestClient player = JoinAsGuest(process.Address());
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> isSaving = true;
    std::atomic<bool> hasStopped = false;
    std::jthread saver([&] {
        while (isSaving && player.Save("PetData", Counter(acknowledged + 1, 20'000)) == 200) {
            ++acknowledged;
        }
        // Set however the loop ends, so that waitFor also returns after a refused save.
        hasStopped = true;
    });
    // A failed ASSERT in here leaves only the lambda, and the test itself goes on.
    const auto waitFor = [&](int count) {
        while (acknowledged < count && !hasStopped) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GE(acknowledged, count) << "a save was refused";
    };
    waitFor(20);
    // Read before the backup starts, so that the copy must hold at least this many saves.
    const int before = acknowledged;
    const std::filesystem::path copy = restored.Path() / "varnok.db";
    ServerProcess backup(folder, {"backup", copy.string()});
    EXPECT_EQ(backup.firstLine, fmt::format("The players' progress is copied to {}.", copy.string()));
    EXPECT_EQ(backup.Wait(), 0);
    // The saves went on beside it.
    const int after = acknowledged;
    waitFor(after + 5);
    isSaving = false;
    saver.join();

    // The same target a second time is refused. The first copy must come through unharmed, as a
    // server is started on it below.
    ServerProcess again(folder, {"backup", copy.string()});
    EXPECT_THAT(again.firstLine, HasSubstr("exists already"));
    EXPECT_EQ(again.Wait(), 1);

    // One file, which can be copied on as it is.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(restored.Path()), {}), 1);
    // The copy holds the accounts too, so the player can go on without joining anew.
    ServerProcess fromTheCopy(restored);
    player.Connect(fromTheCopy.Address());
    // The copy shows the store at some moment during the backup. If 20 saves were acknowledged
    // before it and 30 after, the copy may hold 20 to 31, the last being a save stored but not yet
    // acknowledged.
    EXPECT_GE(LoadCounter(player), before);
    EXPECT_LE(LoadCounter(player), after + 1);
}

TEST(ServerProgram, AStartThatCannotListenSaysWhyAndWhichOptionChangesIt) {
    const TemporaryFolder folder;
    // A port that another program holds.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 makes the system pick a free port, which getsockname then writes back into address.
    // The port stays taken until holder is closed at the end.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string port = std::to_string(ntohs(address.sin_port));

    const auto taken = [&port](std::string_view who, std::string_view option) {
        return fmt::format(
            "The {} cannot listen on 127.0.0.1, port {}: the port is taken, by another program or "
            "another server. Give a free one with {}, or 0 for any.",
            who, port, option);
    };
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--port", port, "--chat-port", "0"}, taken("server", "--port")},
        {{"--port", "0", "--chat-port", port}, taken("chat", "--chat-port")},
        // Of both taken, as by a server already running there, the server's port is named first.
        {{"--port", port, "--chat-port", port}, taken("server", "--port")},
        // An address of a network kept for documentation, which no machine holds.
        {{"--host", "192.0.2.1", "--port", "0"},
         "The server cannot listen on 192.0.2.1: 192.0.2.1 is not one of this machine's addresses. Give one of them "
         "with --host, such as 127.0.0.1, or 0.0.0.0 for all of them."},
        // A name under a domain that never resolves.
        {{"--host", "game.invalid", "--port", "0"},
         "The server cannot listen on game.invalid: the name game.invalid does not resolve to an address. Give one of "
         "this machine's addresses, or a name that resolves to one, with --host."},
    };
    // The cases share one folder, so each failed start must also let go of it, or the next could
    // be told that the folder is held.
    for (const auto& [arguments, said] : cases) {
        ServerProcess process(folder, arguments);
        EXPECT_EQ(process.firstLine, said);
        EXPECT_EQ(process.Wait(), 1) << said;
    }
    // A start that fails leaves no empty store behind, as if it had never run, but never takes one that was there.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "varnok.db"));
    // This start succeeds and makes the store; the failed one after it must then leave that store
    // in place.
    EXPECT_EQ(ServerProcess(folder).Stop(SIGTERM), 0);
    EXPECT_EQ(ServerProcess(folder, cases[0].arguments).Wait(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "varnok.db"));
    ::close(holder);
}

TEST(ServerProgram, PrintsWhoCameAfterItsAddress) {
    const TemporaryFolder folder;
    ServerProcess process(folder);
    EXPECT_THAT(process.NextLine(), testing::StartsWith("Its chat is on port "));
    JoinAsGuest(process.Address());
    const std::regex time(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    // A guest who joins for the first time brings two lines, in this order.
    for (const std::string happened : {"player 1 is new", "player 1 signed in"}) {
        std::string line = process.NextLine();
        // Under a low limit on open files, a line says how many it can hold.
        while (line.starts_with("It can hold ")) {
            line = process.NextLine();
        }
        EXPECT_TRUE(line.ends_with(" " + happened)) << line;
        // What stands before the first space must be a whole UTC time with milliseconds, such as
        // 2026-01-07T12:00:00.050Z.
        EXPECT_TRUE(std::regex_match(line.substr(0, line.find(' ')), time)) << line;
    }
}

TEST_F(Durability, ADatabaseThatCannotBeReadIsReportedAndLeftAsItIs) {
    server.reset();
    const std::filesystem::path file = folder.Path() / "varnok.db";
    // Read once the server has closed the store, so that this one file holds all of it.
    const std::string sound = ReadFile(file);
    Database(file, Database::Mode::OpenExisting).RunScript("PRAGMA user_version = 99");
    const std::string fromTheFuture = ReadFile(file);

    // In turn: bytes that are no database, an empty file, a sound store cut off at 9,000 bytes,
    // and one of a version that the server does not know. The empty file needs a check of its own,
    // since SQLite opens one as a new database.
    for (const std::string& bytes : {std::string(5000, 'x'), std::string(), sound.substr(0, 9000), fromTheFuture}) {
        WriteFileAtomically(file, bytes);
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<StorageError>(HasSubstr(file.string()))) << bytes.size();
        EXPECT_TRUE(ReadFile(file) == bytes);
    }
}

TEST_F(Durability, APortInUseIsReported) {
    const TemporaryFolder another;
    // The folder is another one, so only the port can be the reason for the throw.
    EXPECT_THROW(CompanionServer({.dataFolder = another.Path(), .port = server->Port()}), std::runtime_error);
}

TEST_F(Durability, ManyPlayersAtOnceEachKeepTheirOwnSaves) {
    // Leaving the test joins every thread, before the fixture takes down the server that they use.
    std::vector<std::jthread> players;
    for (int i = 0; i < 32; ++i) {
        // The number is captured by value, since the loop moves on while the thread runs.
        players.emplace_back([this, i] {
            TestClient player = Join();
            // The ranges do not overlap: player 3 saves 300 to 304, so a 204 read back would be a
            // save of player 2.
            for (int count = i * 100; count < i * 100 + 5; ++count) {
                EXPECT_EQ(player.Save("PetData", Counter(count)), 200);
                EXPECT_EQ(LoadCounter(player), count);
            }
        });
    }
}

} // namespace
} // namespace varnok::server
