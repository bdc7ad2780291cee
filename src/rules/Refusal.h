#pragma once

#include <string>
#include <vector>

#include "base/Format.h"

namespace varnok {

/// Why a rule says no: a text of the StrEx table and what fills its places. The rule that gives one has changed
/// nothing; the screen that asked shows it.
struct Refusal {
    /// In the player's language.
    std::string Message() const;

    int textId = 0;
    std::vector<FormatArgument> args;
};

} // namespace varnok
