#pragma once

#include <string>
#include <vector>

#include "base/Format.h"

namespace varnok {

/// Why a rule says no: a text of the extended table and the values for its places. Whoever asked shows it.
struct Refusal {
    int textId = 0;
    std::vector<FormatArgument> arguments;

    /// In the player's language.
    std::string GetMessage() const;
    bool operator==(const Refusal&) const = default;
};

} // namespace varnok
