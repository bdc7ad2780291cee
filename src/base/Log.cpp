/*
 * Writes messages to standard error and keeps reported errors until TakeReportedErrors collects
 * them. The mutex guards the kept errors, and the verbose flag is atomic.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace varnok {
namespace {

/// A running game never collects its errors, so they must not pile up without end.
constexpr size_t kMaxKeptErrors = 100;

// Being set is enough, whatever the value.
std::atomic<bool> isVerbose = std::getenv("VARNOK_VERBOSE") != nullptr;
std::mutex errorsMutex;
std::vector<std::string> errors;

void Print(std::string_view level, std::string_view text) {
    const std::string line = fmt::format("{}: {}\n", level, text);
    // One write for the whole line, so that messages from several threads do not mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void LogInfo(std::string_view text) {
    if (isVerbose) {
        Print("info", text);
    }
}

void SetVerboseLog(bool verbose) {
    isVerbose = verbose;
}

void LogWarning(std::string_view text) {
    Print("warning", text);
}

void ReportError(std::string_view text) {
    Print("error", text);
    const std::lock_guard lock(errorsMutex);
    // When full, the earliest errors stay and later ones are only printed.
    if (errors.size() < kMaxKeptErrors) {
        errors.emplace_back(text);
    }
}

std::vector<std::string> TakeReportedErrors() {
    const std::lock_guard lock(errorsMutex);
    return std::exchange(errors, {});
}

} // namespace varnok
