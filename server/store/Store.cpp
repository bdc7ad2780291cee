/*
 * Shares one SQLite file between a single writing connection and a small pool of reading ones. A
 * Transaction waits in the WriteQueue, then begins on the store's own connection; a Snapshot
 * borrows a reader from the pool and hands it back when it ends. Both reach the tables through
 * StoreAccess, which binds every sub-store to the connection in use. The pool's list and count
 * change only under readersMutex.
 */
#include "server/store/Store.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "server/store/Schema.h"

namespace varnok::server {
namespace {

/// Reading connections kept open at most, each with its own cache of pages. Snapshots beyond them wait for one.
constexpr size_t kMaxReaders = 8;

// CreateDatabaseIfNew runs inside the try as well, so a failure to create the file is reported
// with its name just like a failure to open it.
Database Open(const std::filesystem::path& file, Database::Mode mode) {
    try {
        if (mode == Database::Mode::Create) {
            CreateDatabaseIfNew(file);
        }
        return OpenDatabase(file);
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("Cannot open the database {}: {}.", file.string(), error.what()));
    }
}

} // namespace

// Members are initialised in the order of their declaration, so file is ready when Open receives
// it.
Store::Store(const std::filesystem::path& dataFolder, Database::Mode mode)
    : file(dataFolder / kFileName), database(Open(file, mode)) {}

Store::~Store() = default;

std::unique_ptr<Database> Store::TakeReader() {
    std::unique_lock lock(readersMutex);
    // An idle reader is preferred to a new one. With none idle and kMaxReaders in existence, the
    // caller sleeps until GiveBack or a failed opening makes room.
    readerFreed.wait(lock, [this] { return !idleReaders.empty() || readerCount < kMaxReaders; });
    if (!idleReaders.empty()) {
        std::unique_ptr<Database> reader = std::move(idleReaders.back());
        idleReaders.pop_back();
        return reader;
    }
    // The place is claimed before the lock is released, so that others cannot exceed the limit
    // while this thread opens its connection without holding them up.
    ++readerCount;
    lock.unlock();
    try {
        // With query_only on, SQLite refuses the setters that a Snapshot inherits from
        // StoreAccess. A negative cache_size is in KiB, so eight readers cache about 4 MiB between
        // them.
        auto reader = std::make_unique<Database>(file, Database::Mode::OpenExisting);
        // The system keeps the file's pages in any case; those of a large row would only crowd out the index.
        reader->RunScript("PRAGMA query_only = ON; PRAGMA cache_size = -512");
        return reader;
    } catch (...) {
        // The claimed place is given up again, or each failed opening would shrink the pool for
        // good; a waiter may then try in its turn.
        lock.lock();
        --readerCount;
        readerFreed.notify_one();
        throw;
    }
}

void Store::GiveBack(std::unique_ptr<Database> reader) {
    {
        const std::scoped_lock lock(readersMutex);
        // readerCount stays as it is, since it counts the open readers, idle or lent.
        idleReaders.push_back(std::move(reader));
    }
    readerFreed.notify_one();
}

StoreAccess::StoreAccess(Database& database)
    : players(database),
      accounts(database),
      scores(database),
      mail(database),
      coupons(database),
      requests(database),
      database(database) {}

// The turn is taken before BEGIN, and is given up even if BEGIN throws, because the member is
// complete by then.
Transaction::Transaction(Store& store, size_t bytes) : StoreAccess(store.database), turn(store.writers, bytes) {
    database.Run("BEGIN IMMEDIATE");
}

// The rollback comes before the member turn is destroyed, so the next writer enters only once the
// shared connection is done with this transaction. It also runs after a Commit.
Transaction::~Transaction() {
    database.RollBack();
}

void Transaction::Commit() {
    database.Run("COMMIT");
}

Transaction::Turn::Turn(WriteQueue& writers, size_t bytes) : writers(writers) {
    writers.Enter(bytes);
}

Transaction::Turn::~Turn() {
    writers.Leave();
}

Snapshot::Snapshot(Store& store) : Snapshot(Reader{store, store.TakeReader()}) {}

// The base class takes its reference before the reader is moved into the member. The move hands
// over the pointer but leaves the connection where it is, so the reference stays good.
Snapshot::Snapshot(Reader taken) : StoreAccess(*taken.database), reader(std::move(taken)) {
    // Deferred, so that it takes its view of the store at its first read and never waits for the writer.
    database.Run("BEGIN");
}

Snapshot::~Snapshot() {
    // The view must end before the connection is lent again: SQLite rejects a BEGIN inside an open
    // transaction.
    database.RollBack();
    reader.store.GiveBack(std::move(reader.database));
}

std::optional<std::string> StoreAccess::Maintenance() {
    return database.FindText("SELECT value FROM settings WHERE name = 'maintenance'");
}

void StoreAccess::SetMaintenance(std::optional<std::string_view> notice) {
    // An empty notice is still a notice and is stored; only nullopt ends the maintenance.
    if (notice) {
        database.Run("REPLACE INTO settings (name, value) VALUES ('maintenance', ?)", *notice);
    } else {
        database.Run("DELETE FROM settings WHERE name = 'maintenance'");
    }
}

std::vector<std::string> StoreAccess::Announcements() {
    std::vector<std::string> texts;
    const std::optional<std::string> stored =
        database.FindText("SELECT value FROM settings WHERE name = 'chat_announcements'");
    // A missing value, text that does not parse and JSON that is not an array all give an empty
    // list; elements that are not strings are passed over.
    if (const std::optional<Json> list = stored ? Json::TryParse(*stored) : std::nullopt; list && list->IsArray()) {
        for (const Json& text : list->Elements()) {
            if (text.IsString()) {
                texts.push_back(text.AsString());
            }
        }
    }
    return texts;
}

void StoreAccess::SetAnnouncements(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        database.Run("DELETE FROM settings WHERE name = 'chat_announcements'");
        return;
    }
    Json list = Json::Array();
    for (const std::string& text : texts) {
        list.Add(text);
    }
    database.Run("REPLACE INTO settings (name, value) VALUES ('chat_announcements', ?)", list.Dump());
}

std::optional<Time> StoreAccess::RaidWeek() {
    const auto start = database.FindInteger("SELECT value FROM settings WHERE name = 'raid_week'");
    return start ? std::optional(FromUnixMilliseconds(*start)) : std::nullopt;
}

void StoreAccess::SetRaidWeek(Time start) {
    database.Run("REPLACE INTO settings (name, value) VALUES ('raid_week', ?)", ToUnixMilliseconds(start));
}

} // namespace varnok::server
