#include <map>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/store/Database.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

using testing::EndsWith;
using testing::StartsWith;

constexpr size_t kPadding = 20'000;

int SaveCounter(TestClient& player, int count) {
    return player.Save("PetData", Json::Object({{"count", count}, {"padding", std::string(kPadding, 'x')}}).Dump());
}

int LoadCounter(TestClient& player) {
    return Json::Parse(player.Load("PetData")).Elements().at(0)["count"].AsInt();
}

/// Each file of the folder and its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
}

/// The names of the stores that restores replaced, in the order of their names.
std::vector<std::string> KeptStores(const fs::path& folder) {
    const std::regex kept(R"(varnok\.db\.replaced-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\dZ(-\d+)?)");
    std::vector<std::string> names;
    for (const auto& [name, bytes] : FilesIn(folder)) {
        if (std::regex_match(name, kept)) {
            names.push_back(name);
        }
    }
    return names;
}

/// The result of the integrity check, then every row of every table, in the order of the tables' names.
std::string Contents(const fs::path& file) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return "cannot open " + file.string();
    }
    std::string contents;
    const auto read = [&](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<std::string> names;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                contents += fmt::format("{}|", text ? text : "NULL");
            }
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            contents += '\n';
        }
        sqlite3_finalize(statement);
        return names;
    };
    read("PRAGMA integrity_check");
    for (const std::string& table : read("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        read(fmt::format(R"(SELECT * FROM "{}")", table));
    }
    sqlite3_close(database);
    return contents;
}

TEST(ServerProgram, ARestoreAfterAKillServesExactlyTheBackupsRowsAndKeepsTheStoreItReplaced) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path backup = elsewhere.Path() / "backup.db";
    std::optional<ServerProcess> server(folder);
    std::vector<TestClient> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(JoinAsGuest(server->Address()));
        for (int count = 1; count <= 5; ++count) {
            ASSERT_EQ(SaveCounter(players.back(), i * 100 + count), 200);
        }
    }
    EXPECT_EQ(ServerProcess(folder, {"backup", backup.string()}).firstLine,
              fmt::format("The players' progress is copied to {}.", backup.string()));
    for (int save = 0; save < 40; ++save) {
        ASSERT_EQ(SaveCounter(players[save % 3], 1000 + save), 200);
    }
    server->Stop(SIGKILL);
    const std::map<std::string, std::string> killed = FilesIn(folder.Path());
    ASSERT_TRUE(killed.contains("varnok.db-wal"));

    ServerProcess restore(folder, {"restore", backup.string()});
    const std::string said = restore.firstLine;
    EXPECT_EQ(restore.Wait(), 0) << said;
    // The replaced store and its log, byte for byte, under one dated name beside the backup's copy.
    ASSERT_EQ(KeptStores(folder.Path()).size(), 1) << said;
    const std::string stem = KeptStores(folder.Path()).front();
    EXPECT_EQ(said, fmt::format("{} is in place in {}. The store it replaced is kept as {}, with its -wal and -shm.",
                                backup.string(), folder.Path().string(), (folder.Path() / stem).string()));
    const std::map<std::string, std::string> after = FilesIn(folder.Path());
    EXPECT_EQ(after.size(), 5);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_TRUE(after.at(stem + suffix) == killed.at(std::string("varnok.db") + suffix)) << suffix;
    }
    EXPECT_TRUE(after.contains("server.lock"));
    EXPECT_EQ(fs::status(folder.Path() / "varnok.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    server.emplace(folder);
    EXPECT_EQ(server->Stop(SIGTERM), 0);
    const std::string backedUp = Contents(backup);
    EXPECT_THAT(backedUp, StartsWith("ok|\n"));
    EXPECT_EQ(Contents(folder.Path() / "varnok.db"), backedUp);

    server.emplace(folder);
    for (int i = 0; i < 3; ++i) {
        players[i].Connect(server->Address());
        EXPECT_EQ(LoadCounter(players[i]), i * 100 + 5);
    }

    // The kept store, restored in turn, brings back the saves that its log held.
    server->Stop(SIGTERM);
    EXPECT_EQ(ServerProcess(folder, {"restore", (folder.Path() / stem).string()}).Wait(), 0);
    server.emplace(folder);
    for (int i = 0; i < 3; ++i) {
        players[i].Connect(server->Address());
        EXPECT_EQ(LoadCounter(players[i]), 1037 + (i + 2) % 3);
    }
    // The store that this replaced is in WAL mode and has no log: reading it leaves none beside it.
    server->Stop(SIGTERM);
    const std::vector<std::string> kept = KeptStores(folder.Path());
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(ServerProcess(folder, {"restore", (folder.Path() / kept[kept[0] == stem]).string()}).Wait(), 0);
    EXPECT_EQ(FilesIn(folder.Path()).size(), 7);
}

TEST(ServerProgram, ARestoreIsRefusedWhileAServerRunsAndOfABackupThatIsNotWholeAndThenChangesNothing) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path backup = elsewhere.Path() / "backup.db";
    std::optional<ServerProcess> server(folder);
    TestClient player = JoinAsGuest(server->Address());
    ASSERT_EQ(SaveCounter(player, 1), 200);
    ServerProcess(folder, {"backup", backup.string()}).Wait();
    ASSERT_EQ(SaveCounter(player, 2), 200);

    const std::string whole = ReadFile(backup);
    const fs::path truncated = elsewhere.Path() / "truncated.db";
    WriteFileAtomically(truncated, whole.substr(0, whole.size() / 2));
    const fs::path text = elsewhere.Path() / "notes.txt";
    WriteFileAtomically(text, std::string(5000, 'x'));
    const fs::path foreign = elsewhere.Path() / "foreign.db";
    Database(foreign, Database::Mode::Create).RunScript("CREATE TABLE notes (line TEXT); PRAGMA user_version = 4");
    const fs::path future = elsewhere.Path() / "future.db";
    fs::copy_file(backup, future);
    Database(future, Database::Mode::OpenExisting).RunScript("PRAGMA user_version = 99");

    const auto refused = [](const fs::path& file, const std::string& why) {
        return testing::AllOf(StartsWith(fmt::format("{} cannot be restored: {}", file.string(), why)),
                              EndsWith(". Nothing was changed."));
    };
    const fs::path missing = elsewhere.Path() / "missing.db";
    const struct {
        fs::path file;
        bool isServerRunning;
        testing::Matcher<std::string> said;
    } cases[] = {
        {backup, true,
         testing::Eq(fmt::format("Varnok is running on the data folder {}: stop it before a backup is put in place. "
                                 "Nothing was changed.",
                                 folder.Path().string()))},
        {truncated, false, refused(truncated, "it is not a whole database")},
        {text, false, refused(text, "it is not a whole database")},
        {foreign, false, refused(foreign, "it is not a Varnok store")},
        {future, false, refused(future, "its schema version is 99, and this server reads 1 to 5")},
        {missing, false, refused(missing, "there is no such file")},
    };
    for (const auto& [file, isServerRunning, said] : cases) {
        if (!isServerRunning && server) {
            server->Stop(SIGKILL);
            server.reset();
        }
        const std::map<std::string, std::string> before = FilesIn(folder.Path());
        ServerProcess restore(folder, {"restore", file.string()});
        EXPECT_THAT(restore.firstLine, said);
        EXPECT_EQ(restore.Wait(), 1) << file;
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << file;
    }
    server.emplace(folder);
    player.Connect(server->Address());
    EXPECT_EQ(LoadCounter(player), 2);
}

TEST(ServerProgram, OfTwoBackupsToOneNameOneIsWrittenForItsOwnerAloneAndTheOtherSaysTheNameIsTaken) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    ServerProcess server(folder);
    TestClient player = JoinAsGuest(server.Address());
    // Large enough that the two copies overlap.
    ASSERT_EQ(player.Save("PetData", Json::Object({{"padding", std::string(3'000'000, 'x')}}).Dump()), 200);

    std::map<std::string, std::string> expected;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const fs::path copy = elsewhere.Path() / fmt::format("copy-{}.db", attempt);
        // The operator's own file, which the backups must leave alone.
        const fs::path partial = copy.string() + ".partial";
        WriteFileAtomically(partial, "mine");
        std::string said[2];
        int status[2] = {};
        {
            std::jthread first([&] {
                ServerProcess backup(folder, {"backup", copy.string()});
                said[0] = backup.firstLine;
                status[0] = backup.Wait();
            });
            ServerProcess backup(folder, {"backup", copy.string()});
            said[1] = backup.firstLine;
            status[1] = backup.Wait();
        }
        const int written = status[0] == 0 ? 0 : 1;
        EXPECT_EQ(status[written], 0) << said[written];
        EXPECT_EQ(said[written], fmt::format("The players' progress is copied to {}.", copy.string()));
        EXPECT_EQ(status[1 - written], 1);
        EXPECT_EQ(said[1 - written],
                  fmt::format("{} exists already. Name a new file, so that nothing is overwritten.", copy.string()));
        EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(Contents(copy), StartsWith("ok|\n"));
        expected[copy.filename()] = ReadFile(copy);
        expected[partial.filename()] = "mine";
        EXPECT_TRUE(FilesIn(elsewhere.Path()) == expected) << attempt;
    }
}

} // namespace
} // namespace varnok::server
