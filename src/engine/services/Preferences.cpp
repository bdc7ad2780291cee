/*
 * Keeps small typed values in one JSON object in memory, backed by a file. The constructor loads
 * that object, and the getters look keys up in it and fall back to the caller's default. Changes
 * stay in memory and set one flag; Save writes only while that flag is up, and the destructor
 * saves for the last time.
 */
#include "engine/services/Preferences.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"

namespace varnok {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file(std::move(file)) {
    std::error_code ignored;
    if (!fs::exists(this->file, ignored)) {
        return;
    }
    std::optional<Json> stored = Json::TryParse(TryReadFile(this->file).value_or(""));
    // Text that parses but is no object, such as [1, 2], counts as damaged too, since values are
    // looked up by key.
    if (stored && stored->IsObject()) {
        values = std::move(*stored);
    } else {
        KeepDamagedFileAside();
    }
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = values.Find(key);
    return value && value->IsInt() ? value->AsInt() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = values.Find(key);
    return value && value->IsDouble() ? static_cast<float>(value->AsDouble()) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(defaultValue);
}

void Preferences::DeleteKey(std::string_view key) {
    // Or-ing keeps an earlier unsaved change on record when this key turns out to be absent.
    changed |= values.Remove(key);
}

void Preferences::DeleteAll() {
    changed |= values.Size() > 0;
    values = Json::Object();
}

bool Preferences::Save() {
    if (!changed) {
        return true;
    }
    try {
        constexpr int kIndent = 2;
        WriteFileAtomically(file, values.Dump(kIndent) + '\n', FileAccess::UserOnly);
        // Reached only when the write did not throw. After a failure the flag stays up, so the
        // result is false and the next call writes again.
        changed = false;
    } catch (const fs::filesystem_error& error) {
        LogWarning(fmt::format("the preferences were not saved: {}", error.what()));
    }
    return !changed;
}

void Preferences::Set(std::string_view key, Json value) {
    // Setting an equal value leaves the flag down, so repeating a setting costs no write.
    if (const Json* old = values.Find(key); !old || *old != value) {
        values.Set(key, std::move(value));
        changed = true;
    }
}

void Preferences::KeepDamagedFileAside() const {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // Never reuses a taken name: with prefs.damaged and prefs.damaged-2 present, the file becomes
    // prefs.damaged-3.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    fs::rename(file, aside, error);
    LogWarning(error ? fmt::format("{} is damaged and cannot be moved: {}", file.string(), error.message())
                     : fmt::format("the preferences are damaged; they are kept as {}", aside));
}

} // namespace varnok
