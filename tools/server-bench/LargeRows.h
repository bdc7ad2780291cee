#pragma once

// What the server bench and the server's tests measure large rows with.

#include <cstddef>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "base/Json.h"

namespace varnok::server {

/// The resident memory of this process, which runs the server.
inline size_t ResidentBytes() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

/// Starts the peak that PeakResidentBytes tells from the memory resident now.
inline void ForgetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most that has been resident since the process started, or since ForgetResidentPeak.
inline size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoul(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
    }
    return 0;
}

/// A row of some `bytes`, whose columns hold lists as texts, as the game writes them.
inline std::string LargeRow(size_t bytes) {
    constexpr int kColumns = 64;
    std::string list = "[";
    for (int item = 0; list.size() < bytes / kColumns; ++item) {
        list += fmt::format("{},", 100'000 + item);
    }
    list.back() = ']';
    Json row;
    for (int column = 0; column < kColumns; ++column) {
        row.Set(fmt::format("Items{}", column), list);
    }
    return row.Dump();
}

} // namespace varnok::server
