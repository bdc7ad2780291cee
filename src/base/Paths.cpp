/*
 * Works out where the program finds its assets and the user's config, data and cache folders. The
 * three user folders share one lookup, which reads userRoot afresh at each call, so SetUserRoot
 * affects only the paths asked for after it.
 */
#include "base/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace varnok::Paths {
namespace {

namespace fs = std::filesystem;

fs::path userRoot;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path UserFolder(const char* belowRoot, const char* variable, const char* belowHome) {
    if (!userRoot.empty()) {
        return userRoot / belowRoot;
    }
    // An unset or relative value is passed over, as XDG asks, and HOME decides.
    if (const fs::path folder = FromEnvironment(variable); folder.is_absolute()) {
        return folder / "varnok";
    }
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) {
        throw std::runtime_error("HOME is not set; name a folder for the game's files with --data");
    }
    return home / belowHome / "varnok";
}

} // namespace

const fs::path& Assets() {
    // /opt/game/bin/play gives /opt/game/assets: one parent_path drops the file's name, the other
    // its folder.
    static const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return assets;
}

fs::path Config() {
    return UserFolder("config", "XDG_CONFIG_HOME", ".config");
}

fs::path Data() {
    return UserFolder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path Cache() {
    return UserFolder("cache", "XDG_CACHE_HOME", ".cache");
}

void SetUserRoot(const fs::path& folder) {
    userRoot = folder.empty() ? folder : fs::absolute(folder);
}

} // namespace varnok::Paths
