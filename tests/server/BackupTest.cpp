#include <map>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

using testing::StartsWith;

/// Each file of the folder and its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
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
