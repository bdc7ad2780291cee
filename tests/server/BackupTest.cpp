/*
 * Runs the built server program as child processes on temporary data folders and checks what its
 * backup and restore commands print, return and leave on disk. A typical test saves counters
 * through a client, copies the store with backup, saves more, then stops or kills the server and
 * restores. The counter that comes back afterwards tells which store is in place. Folder snapshots
 * taken around a command show which files it touched, and stores are compared row by row through
 * SQLite. Order matters: a restore needs the server stopped, while a backup may run beside it.
 */
#include <cstdio>
#include <map>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>

#include "base/Paths.h"
#include "server/Drafts.h"
#include "server/Operator.h"
#include "server/store/Database.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

using testing::EndsWith;
using testing::StartsWith;

// Each counter row carries more than 20,000 bytes, so the 40 saves after the backup in the first
// test put over 800,000 bytes through the store.
constexpr size_t kPadding = 20'000;

// Returns the status of the answer, which callers assert to be 200, so that a failed save ends the
// test before any count is compared.
int SaveCounter(TestClient& player, int count) {
    return player.Save("PetData", Json::Object({{"count", count}, {"padding", std::string(kPadding, 'x')}}).Dump());
}

// A row comes back as a JSON list. With nothing saved the list is empty, and at(0) throws rather
// than yielding a count.
int LoadCounter(TestClient& player) {
    return Json::Parse(player.Load("PetData")).Elements().at(0)["count"].AsInt();
}

/// Each file of the folder and its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    // The map is sorted by name, so two snapshots are equal exactly when the same names hold the
    // same bytes, whatever order the directory was read in.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
}

/// The names of the stores that restores replaced, in the order of their names.
std::vector<std::string> KeptStores(const fs::path& folder) {
    // The optional number at the end tells apart names that share one second. The whole name must
    // match, so a "-wal" or "-shm" file beside a kept store is not counted as a store.
    const std::regex kept(R"(varnok\.db\.replaced-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\dZ(-\d+)?)");
    std::vector<std::string> names;
    for (const auto& [name, bytes] : FilesIn(folder)) {
        if (std::regex_match(name, kept)) {
            names.push_back(name);
        }
    }
    return names;
}

/// What a command line prints, its errors included, and its exit status.
struct CommandRun {
    std::string said;
    int status = 0;
};

// Errors are sent into the same pipe, so the text holds both streams. The redirection is appended
// to the command, which therefore has to be a single one and not a sequence.
CommandRun RunShell(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    CommandRun run;
    // The pipe is read to its end before pclose waits for the command; a command with much to
    // print would otherwise block on a full pipe.
    for (char buffer[4096]; const size_t read = std::fread(buffer, 1, sizeof buffer, pipe);) {
        run.said.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    // An ended-by-signal status has no exit code, so it becomes -1, which no expected status
    // equals.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ServerProgram() {
    return (Paths::Assets().parent_path() / "bin/varnok-server").string();
}

/// A run of the program that a test hook ends at once, as a kill would, when it reaches the step.
int RunKilledAt(const std::string& step, const TemporaryFolder& folder, std::vector<std::string> arguments) {
    ::setenv("VARNOK_KILL_AT", step.c_str(), 1);
    // The child takes its environment when it is started, so the variable is set only around this
    // construction. Programs started later in the same test run without the hook.
    ServerProcess run(folder, std::move(arguments));
    ::unsetenv("VARNOK_KILL_AT");
    // A killed run yields -1 here, which sets it apart from the exit codes 0 and 1 that the
    // commands return.
    return run.Wait();
}

/// The result of the integrity check, then every row of every table, in the order of the tables' names.
std::string Contents(const fs::path& file) {
    // Opening replays a log that lies beside the file, so the rows include saves that are still
    // only in the log. This can change files in the folder: take any snapshot that must show the
    // untouched state first.
    sqlite3* database = nullptr;
    // Without the create flag a missing file is an error instead of a new empty database. Write
    // access lets SQLite recover a log that a killed server left.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(database);
        return "cannot open " + file.string();
    }
    std::string contents;
    // Appends every row to the contents and returns the first column of each, which the schema
    // query below uses as its list of tables. If preparing fails, the statement stays null,
    // stepping it gives no row and finalizing it does nothing.
    const auto read = [&](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<std::string> names;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite returns a null pointer for an SQL NULL, which the formatter could not
                // print as text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                contents += fmt::format("{}|", text ? text : "NULL");
            }
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            contents += '\n';
        }
        sqlite3_finalize(statement);
        return names;
    };
    // Run first, so that the contents of a sound database begin with "ok|" and a newline, which
    // the tests look for.
    read("PRAGMA integrity_check");
    for (const std::string& table : read("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        read(fmt::format(R"(SELECT * FROM "{}")", table));
    }
    // Closing the last connection to a database in WAL mode folds the log into the file and
    // removes the files beside it.
    sqlite3_close(database);
    return contents;
}

// Three states are told apart by their counters: the backup holds 5, 105 and 205, the store at the
// kill holds 1039, 1037 and 1038, and the test restores first the one and then the other.
TEST(ServerProgram, ARestoreAfterAKillServesExactlyTheBackupsRowsAndKeepsTheStoreItReplaced) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path backup = elsewhere.Path() / "backup.db";
    // Held in an optional so that emplace can end the old process and start a new one on the same
    // folder.
    std::optional<ServerProcess> server(folder);
    std::vector<TestClient> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(JoinAsGuest(server->Address()));
        for (int count = 1; count <= 5; ++count) {
            ASSERT_EQ(SaveCounter(players.back(), i * 100 + count), 200);
        }
    }
    // The backup runs while the server is up and the players are still connected.
    EXPECT_EQ(ServerProcess(folder, {"backup", backup.string()}).firstLine,
              fmt::format("The players' progress is copied to {}.", backup.string()));
    // Saves go round the players, so the last ones are 39 for player 0, 37 for player 1 and 38 for
    // player 2, each plus 1000.
    for (int save = 0; save < 40; ++save) {
        ASSERT_EQ(SaveCounter(players[save % 3], 1000 + save), 200);
    }
    // SIGKILL gives the server no chance to close its store, so the latest saves may still be in
    // the log alone. That is the state the restore has to keep whole.
    server->Stop(SIGKILL);
    const std::map<std::string, std::string> killed = FilesIn(folder.Path());
    ASSERT_TRUE(killed.contains("varnok.db-wal"));

    ServerProcess restore(folder, {"restore", backup.string()});
    const std::string said = restore.firstLine;
    EXPECT_EQ(restore.Wait(), 0) << said;
    // The replaced store, its log folded into it, as one file under a dated name beside the backup's copy.
    ASSERT_EQ(KeptStores(folder.Path()).size(), 1) << said;
    const std::string stem = KeptStores(folder.Path()).front();
    EXPECT_EQ(said, fmt::format("{} is in place in {}. The store it replaced is kept as {}.", backup.string(),
                                folder.Path().string(), (folder.Path() / stem).string()));
    // Three files are the restored varnok.db, server.lock and the kept store. The snapshot comes
    // before Contents opens the kept store, which can put files beside it for a while.
    const std::map<std::string, std::string> after = FilesIn(folder.Path());
    EXPECT_EQ(after.size(), 3);
    const TemporaryFolder asKilled;
    // The killed store is rebuilt from the snapshot in a folder of its own, with its log, so that
    // SQLite itself replays the log and gives the rows to expect of the kept store.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = std::string("varnok.db") + suffix;
        WriteFileAtomically(asKilled.Path() / file, killed.at(file));
    }
    EXPECT_EQ(Contents(folder.Path() / stem), Contents(asKilled.Path() / "varnok.db"));
    EXPECT_TRUE(after.contains("server.lock"));
    EXPECT_EQ(fs::status(folder.Path() / "varnok.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A full start and clean stop come before the comparison, so it also shows that serving the
    // restored store adds or changes no rows.
    server.emplace(folder);
    EXPECT_EQ(server->Stop(SIGTERM), 0);
    const std::string backedUp = Contents(backup);
    EXPECT_THAT(backedUp, StartsWith("ok|\n"));
    EXPECT_EQ(Contents(folder.Path() / "varnok.db"), backedUp);

    server.emplace(folder);
    for (int i = 0; i < 3; ++i) {
        // Connected anew after each start, with the address that the new process reports.
        players[i].Connect(server->Address());
        EXPECT_EQ(LoadCounter(players[i]), i * 100 + 5);
    }

    // The kept store, restored in turn, brings back the saves that its log held.
    server->Stop(SIGTERM);
    // The file restored here lies inside the data folder itself, and it stays there: two kept
    // stores are expected afterwards.
    EXPECT_EQ(ServerProcess(folder, {"restore", (folder.Path() / stem).string()}).Wait(), 0);
    server.emplace(folder);
    for (int i = 0; i < 3; ++i) {
        players[i].Connect(server->Address());
        // The formula gives the last round of saves: 1039 for i = 0, 1037 for i = 1 and 1038 for i
        // = 2.
        EXPECT_EQ(LoadCounter(players[i]), 1037 + (i + 2) % 3);
    }
    // The store that this replaced is in WAL mode and has no log: reading it leaves none beside it.
    server->Stop(SIGTERM);
    const std::vector<std::string> kept = KeptStores(folder.Path());
    ASSERT_EQ(kept.size(), 2);
    // Picks the kept store that is not the first one: the comparison is 1 when kept[0] is the
    // first, and 0 otherwise.
    EXPECT_EQ(ServerProcess(folder, {"restore", (folder.Path() / kept[kept[0] == stem]).string()}).Wait(), 0);
    // Five files are varnok.db, server.lock and three kept stores, one for each restore.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 5);
}

// The backup holds 1 and the store 2, so a final load of 2 shows that none of the refused restores
// took effect.
TEST(ServerProgram, ARestoreIsRefusedWhileAServerRunsAndOfABackupThatIsNotWholeAndThenChangesNothing) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path backup = elsewhere.Path() / "backup.db";
    std::optional<ServerProcess> server(folder);
    TestClient player = JoinAsGuest(server->Address());
    ASSERT_EQ(SaveCounter(player, 1), 200);
    // Waits for the exit, since the copy is read and cut up below.
    ServerProcess(folder, {"backup", backup.string()}).Wait();
    ASSERT_EQ(SaveCounter(player, 2), 200);

    const std::string whole = ReadFile(backup);
    const fs::path truncated = elsewhere.Path() / "truncated.db";
    WriteFileAtomically(truncated, whole.substr(0, whole.size() / 2));
    const fs::path text = elsewhere.Path() / "notes.txt";
    WriteFileAtomically(text, std::string(5000, 'x'));
    const fs::path foreign = elsewhere.Path() / "foreign.db";
    // Version 4 lies within the range that the server reads, so the file has to be refused for its
    // tables and not for its number.
    Database(foreign, Database::Mode::Create).RunScript("CREATE TABLE notes (line TEXT); PRAGMA user_version = 4");
    const fs::path future = elsewhere.Path() / "future.db";
    fs::copy_file(backup, future);
    Database(future, Database::Mode::OpenExisting).RunScript("PRAGMA user_version = 99");

    // Checks both ends of the message: the file with the reason, and the promise that nothing
    // changed.
    const auto refused = [](const fs::path& file, const std::string& why) {
        return testing::AllOf(StartsWith(fmt::format("{} cannot be restored: {}", file.string(), why)),
                              EndsWith(". Nothing was changed."));
    };
    const fs::path missing = elsewhere.Path() / "missing.db";
    // A hand copy of a store that a crashed server left, its log beside it, or the log of another store.
    const fs::path withLog = elsewhere.Path() / "with-log.db";
    fs::copy_file(backup, withLog);
    WriteFileAtomically(withLog.string() + "-wal", ReadFile(folder.Path() / "varnok.db-wal"));
    // The case with a running server must stay first. The loop stops the server at the first case
    // that wants none and does not start it again.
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
        {withLog, false,
         testing::Eq(fmt::format("{0} cannot be restored: {0}-wal beside it is a log, which would be replayed onto "
                                 "it, and a backup has none. Restore the file that varnok-server backup wrote, or "
                                 "move with-log.db-wal away to restore this one without it. Nothing was changed.",
                                 withLog.string()))},
    };
    for (const auto& [file, isServerRunning, said] : cases) {
        if (!isServerRunning && server) {
            // Killed rather than stopped, so that the folder still holds a log, which a refused
            // restore must leave as it is too.
            server->Stop(SIGKILL);
            server.reset();
        }
        // Both folders are recorded, because a refusal must neither touch the data nor leave
        // anything beside the backup.
        const std::map<std::string, std::string> before = FilesIn(folder.Path());
        const std::map<std::string, std::string> backups = FilesIn(elsewhere.Path());
        ServerProcess restore(folder, {"restore", file.string()});
        EXPECT_THAT(restore.firstLine, said);
        // An empty next line means that the output has ended.
        EXPECT_EQ(restore.NextLine(), "") << "in one line";
        EXPECT_EQ(restore.Wait(), 1) << file;
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << file;
        EXPECT_TRUE(FilesIn(elsewhere.Path()) == backups) << file;
    }
    server.emplace(folder);
    player.Connect(server->Address());
    EXPECT_EQ(LoadCounter(player), 2);
}

// Both commands get the same target at the same time. The race is run five times, and either of
// the two may win.
TEST(ServerProgram, OfTwoBackupsToOneNameOneIsWrittenForItsOwnerAloneAndTheOtherSaysTheNameIsTaken) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    ServerProcess server(folder);
    TestClient player = JoinAsGuest(server.Address());
    // Large enough that the two copies overlap.
    ASSERT_EQ(player.Save("PetData", Json::Object({{"padding", std::string(3'000'000, 'x')}}).Dump()), 200);

    // Grows with each attempt, so every comparison also covers the files of the earlier ones and
    // would show a leftover draft.
    std::map<std::string, std::string> expected;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const fs::path copy = elsewhere.Path() / fmt::format("copy-{}.db", attempt);
        // The operator's own file, which the backups must leave alone.
        const fs::path partial = copy.string() + ".partial";
        WriteFileAtomically(partial, "mine");
        std::string said[2];
        int status[2] = {};
        {
            // The thread writes only index 0 and the code beside it only index 1, so no lock is
            // needed. The jthread joins at the end of the block, before either result is read.
            std::jthread first([&] {
                ServerProcess backup(folder, {"backup", copy.string()});
                said[0] = backup.firstLine;
                status[0] = backup.Wait();
            });
            ServerProcess backup(folder, {"backup", copy.string()});
            said[1] = backup.firstLine;
            status[1] = backup.Wait();
        }
        // Takes the first run as the winner if it succeeded, else the second. If both succeeded
        // the check for status 1 fails, and if neither did the check for status 0 fails.
        const int written = status[0] == 0 ? 0 : 1;
        EXPECT_EQ(status[written], 0) << said[written];
        EXPECT_EQ(said[written], fmt::format("The players' progress is copied to {}.", copy.string()));
        EXPECT_EQ(status[1 - written], 1);
        EXPECT_EQ(said[1 - written],
                  fmt::format("{} exists already. Name a new file, so that nothing is overwritten.", copy.string()));
        EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(Contents(copy), StartsWith("ok|\n"));
        // Read after Contents has opened and closed the copy, so the expected bytes are those on
        // disk at the comparison below.
        expected[copy.filename()] = ReadFile(copy);
        expected[partial.filename()] = "mine";
        EXPECT_TRUE(FilesIn(elsewhere.Path()) == expected) << attempt;
    }
}

// Each step runs in fresh folders with the backup at 3 and the store at 7, so the number served
// tells which of the two is in place. Between moving the old store away and placing the new one
// there is none, and the server has to refuse.
TEST(ServerProgram, ARestoreKilledAtAnyStepLeavesAFolderThatTheNextStartServesWholeOrRefusesSayingWhatToRun) {
    constexpr int kBackedUp = 3;
    constexpr int kLatest = 7;
    const struct {
        std::string step;
        /// What the next start serves, or none when it refuses.
        std::optional<int> served;
    } steps[] = {
        {"restore-copied", kLatest},        {"restore-kept", std::nullopt}, {"restore-kept-wal", std::nullopt},
        {"restore-kept-shm", std::nullopt}, {"restore-placed", kBackedUp},
    };
    for (const auto& [step, served] : steps) {
        const TemporaryFolder folder;
        const TemporaryFolder elsewhere;
        const fs::path backup = elsewhere.Path() / "backup.db";
        std::optional<ServerProcess> server(folder);
        TestClient player = JoinAsGuest(server->Address());
        for (int count = 1; count <= kLatest; ++count) {
            ASSERT_EQ(SaveCounter(player, count), 200);
            if (count == kBackedUp) {
                ASSERT_EQ(ServerProcess(folder, {"backup", backup.string()}).Wait(), 0);
            }
        }
        // The kill leaves the log and its index behind, without which the steps that keep those
        // two files would have nothing to do.
        server->Stop(SIGKILL);
        ASSERT_TRUE(fs::exists(folder.Path() / "varnok.db-shm")) << "a store with a log and its index to keep";
        ASSERT_EQ(RunKilledAt(step, folder, {"restore", backup.string()}), -1) << step;

        // Depending on the step this process either serves or prints its refusal and exits, so the
        // refusing branch waits for it instead of stopping it.
        server.emplace(folder);
        if (served) {
            player.Connect(server->Address());
            EXPECT_EQ(LoadCounter(player), *served) << step;
            // A backup too clears the draft that the killed restore left, once the store is in place.
            ASSERT_EQ(ServerProcess(folder, {"backup", (elsewhere.Path() / "after.db").string()}).Wait(), 0);
            EXPECT_TRUE(FindDrafts(folder.Path(), "restoring").empty()) << step;
            server->Stop(SIGTERM);
        } else {
            EXPECT_THAT(server->firstLine,
                        StartsWith(fmt::format("A restore into {0} stopped before its backup was in place, and left "
                                               "no varnok.db there: run varnok-server restore --data {0} BACKUP again "
                                               "with the backup that it was restoring, or with {0}/varnok.db.replaced-",
                                               folder.Path().string())))
                << step;
            EXPECT_EQ(server->Wait(), 1) << step;
            // The refusing start must not create an empty store, which would hide the kept one
            // behind a server without progress.
            EXPECT_FALSE(fs::exists(folder.Path() / "varnok.db")) << step;
        }

        // The next restore clears what the killed one left, and its log joins the store it kept, which a restore
        // takes back in turn with every save.
        const CommandRun again = RunShell(
            fmt::format("'{}' restore --data '{}' '{}'", ServerProgram(), folder.Path().string(), backup.string()));
        EXPECT_EQ(again.status, 0) << step << ": " << again.said;
        // The pattern for kept stores allows no lowercase letters after "replaced-", so a "-wal"
        // or "-shm" file left beside one fails here.
        for (const auto& [name, bytes] : FilesIn(folder.Path())) {
            EXPECT_THAT(name, testing::Not(testing::HasSubstr(".restoring"))) << step;
            EXPECT_THAT(name, testing::AnyOf(testing::Eq("varnok.db"), testing::Eq("server.lock"),
                                             testing::MatchesRegex(R"(varnok\.db\.replaced-[0-9TZ-]+)")))
                << step;
        }
        server.emplace(folder);
        player.Connect(server->Address());
        EXPECT_EQ(LoadCounter(player), kBackedUp) << step;
        server->Stop(SIGTERM);
        // The first name is the earliest store, the one with 7. For "restore-placed" a second kept
        // store follows it, holding the 3 that the killed restore had already put in place.
        const std::string killedOnes = KeptStores(folder.Path()).front();
        EXPECT_EQ(ServerProcess(folder, {"restore", (folder.Path() / killedOnes).string()}).Wait(), 0) << step;
        server.emplace(folder);
        player.Connect(server->Address());
        EXPECT_EQ(LoadCounter(player), kLatest) << step;
    }
}

// Cleaning up must tell a killed backup's drafts from similar files, so the folder gets both kinds
// and only the second may remain.
TEST(ServerProgram, TheNextBackupRemovesTheDraftsThatKilledOnesLeftAndNoneOfAnOperatorsOwnFiles) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    ServerProcess server(folder);
    TestClient player = JoinAsGuest(server.Address());
    ASSERT_EQ(SaveCounter(player, 1), 200);
    const fs::path copy = elsewhere.Path() / "copy.db";
    ASSERT_EQ(RunKilledAt("backup-copied", folder, {"backup", copy.string()}), -1);
    // The one file is the draft, as the kill came before the copy got its final name.
    ASSERT_EQ(FilesIn(elsewhere.Path()).size(), 1);
    // What a backup killed half way through its copy leaves, and a journal whose draft is gone.
    const std::string started = std::string("SQLite format 3\0", 16) + std::string(4096, 'x');
    // These drafts belong to targets other than copy.db, so the cleanup cannot go by the name of
    // the new backup alone. The last one is a journal without its draft.
    for (const auto& [name, bytes] : std::map<std::string, std::string>{{"old.db.0badcafe.partial", started},
                                                                        {"old.db.0badcafe.partial-journal", started},
                                                                        {"gone.db.12345678.partial-journal", "x"}}) {
        WriteFileAtomically(elsewhere.Path() / name, bytes);
    }
    // The operator's own files, whatever their names.
    const std::map<std::string, std::string> own{{"copy.db.partial", "mine"},
                                                 {"notes.0badcafe.partial", "mine"},
                                                 {"copy.db.0badcafe.partial.txt", started},
                                                 {"copy.db.0badcafe.restoring", started}};
    // Each of these misses a mark of a backup's draft: the eight digits, a beginning like a SQLite
    // file's, the right ending, or the suffix of backups instead of restores.
    for (const auto& [name, bytes] : own) {
        WriteFileAtomically(elsewhere.Path() / name, bytes);
    }

    EXPECT_EQ(ServerProcess(folder, {"backup", copy.string()}).Wait(), 0);
    std::map<std::string, std::string> expected = own;
    expected["copy.db"] = ReadFile(copy);
    EXPECT_TRUE(FilesIn(elsewhere.Path()) == expected);
    EXPECT_THAT(Contents(copy), StartsWith("ok|\n"));
}

// Runs the commands through a shell as an operator would, and checks the start of each message and
// the exit status 1.
TEST(ServerProgram, TheOperatorsCommandsSayWhatToChange) {
    const TemporaryFolder folder;
    const TemporaryFolder home;
    std::optional<ServerProcess> server(folder);
    const std::string program = ServerProgram();
    const std::string data = folder.Path().string();
    // A user who may not look into the folder, or write there: as root, one who is not.
    const fs::path closed = home.Path() / "closed";
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::none);
    std::string user = UserName();
    std::string asUser;
    // Permission bits do not hold root back, so under root the command for the closed folder runs
    // as "nobody" through setpriv. For any other user the prefix stays empty.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        user = nobody->pw_name;
        asUser = fmt::format("setpriv --reuid={} --regid={} --clear-groups ", nobody->pw_uid, nobody->pw_gid);
        // The data folder is his, as a service's is its user's.
        ASSERT_EQ(::chown(folder.Path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // Changing the owner of a folder does not change the files in it, so each gets its new
        // owner separately.
        for (const auto& [name, bytes] : FilesIn(folder.Path())) {
            ASSERT_EQ(::chown((folder.Path() / name).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
    }
    // The case without --data sets HOME to the temporary folder, so the default data folder is
    // looked for there and not in the home of whoever runs the tests.
    const struct {
        std::string command;
        std::string said;
    } cases[] = {
        {fmt::format("'{}' mail --data '{}' --all --coin Gemm", program, data),
         R"(There is no coin "Gemm": the coins are Gold, Gem, TrainingPoint, )"},
        {fmt::format("HOME='{}' XDG_DATA_HOME= '{}' backup copy.db", home.Path().string(), program),
         fmt::format("There is no Varnok store in {}/.local/share/varnok/standalone: name the data folder that the "
                     "server runs on with --data.",
                     home.Path().string())},
        {fmt::format("{}'{}' backup --data '{}' '{}/copy.db'", asUser, program, data, closed.string()),
         fmt::format("Cannot write the copy {0}/copy.db: the user {1} may not write in {0}. Name a file in a folder "
                     "that this user may write in.",
                     closed.string(), user)},
        {fmt::format("'{}' backup --data '{}' '{}/missing/copy.db'", program, data, home.Path().string()),
         fmt::format("Cannot write the copy {0}/missing/copy.db: there is no folder {0}/missing. Name a file in one "
                     "that exists.",
                     home.Path().string())},
    };
    for (const auto& [command, said] : cases) {
        const CommandRun run = RunShell(command);
        EXPECT_THAT(run.said, StartsWith(said)) << command;
        EXPECT_EQ(run.status, 1) << command;
    }

    // A restore onto a mistyped folder makes none.
    server->Stop(SIGTERM);
    server.reset();
    const fs::path backup = home.Path() / "backup.db";
    // No server runs at this point: a backup works on a stopped store too.
    ASSERT_EQ(RunShell(fmt::format("'{}' backup --data '{}' '{}'", program, data, backup.string())).status, 0);
    const fs::path mistyped = home.Path() / "mistyped";
    const CommandRun restore =
        RunShell(fmt::format("'{}' restore --data '{}' '{}'", program, mistyped.string(), backup.string()));
    // Compared in full with its newline, so any further output would fail the test.
    EXPECT_EQ(restore.said, fmt::format("There is no data folder {}: name the one that the server runs on with --data. "
                                        "Nothing was changed.\n",
                                        mistyped.string()));
    EXPECT_EQ(restore.status, 1);
    EXPECT_FALSE(fs::exists(mistyped));
}

} // namespace
} // namespace varnok::server
