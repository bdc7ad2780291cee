#pragma once

#include <filesystem>

/// Where the programs read and write. The user's folders follow XDG, and may not exist yet.
namespace varnok::Paths {

/// What the build made: charts/, art/, sound/, server/, ui/ and config/.
const std::filesystem::path& Assets();

std::filesystem::path Config();
std::filesystem::path Data();
std::filesystem::path Cache();

/// Moves the three folders to config/, data/ and cache/ below `folder`; an empty path moves them back.
void SetUserRoot(const std::filesystem::path& folder);

} // namespace varnok::Paths
