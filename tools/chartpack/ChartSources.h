#pragma once

#include <filesystem>
#include <string>

#include "data/ChartReader.h"

namespace varnok::chartpack {

constexpr std::string_view kBuiltInMessages = "StringDefTable";

/// What the content build wrote, parsed but not yet trusted.
struct ChartSources {
    /// Throws, naming the file, when one is missing or is not JSON.
    static ChartSources Read(const std::filesystem::path& assets);

    /// The fault, led by the file and line that its row was made from.
    std::string Describe(const ChartFault& fault) const;

    OrderedMap<std::string, Json> charts; ///< With the built-in messages.
    Json origins;
    Json probabilities;
    Json rankRewards;
};

} // namespace varnok::chartpack
