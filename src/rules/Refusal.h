#pragma once

#include <string>
#include <string_view>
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

/// The wallet falls short of that coin: the sentence that the coin's name takes, with the name in its place.
Refusal LackOf(std::string_view priceType);

} // namespace varnok
