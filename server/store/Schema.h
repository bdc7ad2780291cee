#pragma once

#include <filesystem>

#include "server/store/Database.h"

namespace varnok::server {

/// Those of the files of a database that SQLite names after its own, and its own, "": the log follows the file that it
/// belongs to.
inline constexpr const char* kDatabaseSuffixes[] = {"", "-wal", "-shm", "-journal"};

/// Whether the file, or the log that would be replayed onto it, exists.
bool HoldsDatabase(const std::filesystem::path& file);

/// Removes the file and those that SQLite keeps beside it, where they exist.
void RemoveDatabase(const std::filesystem::path& file);

/// Makes an empty database, unless the folder holds one or the remains of one. The file appears whole or not at all.
void CreateDatabaseIfNew(const std::filesystem::path& file);

/// Opens a database for durable writing. A file that is not one of ours, or is of another version, is left untouched.
Database OpenDatabase(const std::filesystem::path& file);

/// Throws a StorageError, which says what is wrong, unless the integrity check finds no fault in the database and its
/// tables are those that this server makes at its version.
void CheckIsWholeStore(Database& database);

} // namespace varnok::server
