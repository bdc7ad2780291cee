#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace varnok {

/// Small values that stay on this device between runs. A key read as another type than it holds gives the default.
class Preferences {
public:
    /// A damaged file is moved aside, with ".damaged" added to its name, and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    /// Saves.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return values.Contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything has changed. On failure it warns and returns false; the next call tries again.
    bool Save();

private:
    void Set(std::string_view key, Json value);
    void KeepDamagedFileAside() const;

    std::filesystem::path file;
    Json values = Json::Object();
    bool changed = false;
};

} // namespace varnok
