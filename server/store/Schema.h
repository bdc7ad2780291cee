#pragma once

#include <filesystem>

#include "server/store/Database.h"

namespace varnok::server {

/// Makes an empty database, unless the folder holds one or the remains of one. The file appears whole or not at all.
void CreateDatabaseIfNew(const std::filesystem::path& file);

/// Opens a database for durable writing. A file that is not one of ours, or is of another version, is left untouched.
Database OpenDatabase(const std::filesystem::path& file);

} // namespace varnok::server
