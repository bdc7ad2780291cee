/*
 * Writes each event as one line of JSON and then raises the logged signal, whether or not the line
 * reached the file.
 */
#include "sdk/standin/AnalyticsLog.h"

#include <fstream>

#include "engine/Time.h"

namespace varnok {

void AnalyticsLog::LogEvent(std::string_view name, const Json& parameters) {
    Json entry = Json::Object({{"time", Time::UtcNow()}, {"user", userId}, {"event", name}});
    if (!parameters.IsNull()) {
        entry.Set("parameters", parameters);
    }
    Append(entry.Dump() + '\n');
    logged(name, parameters);
}

// An event that cannot be written is lost, and the game is none the worse.
void AnalyticsLog::Append(const std::string& line) const {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) {
        // Also resets the error code, so a first event is still written once the directory exists.
        std::filesystem::create_directories(file.parent_path(), failure);
    } else if (size + line.size() > kMaxFileBytes) {
        // With 262100 bytes in the file, a line of 100 would pass the limit of 262144, so it
        // starts a new file.
        std::filesystem::rename(file, file.string() + ".old", failure);
    }
    if (!failure) {
        std::ofstream(file, std::ios::app) << line;
    }
}

} // namespace varnok
