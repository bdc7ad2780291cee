#pragma once

#include <span>
#include <string_view>

#include "base/eStageBattleType.h"

namespace varnok {

/// A gated button of the battle window.
struct Entrance {
    /// The gate, then the weekly closing time, then whether a stage is left. The first refusal shows its toast.
    bool Admits() const;

    eStageBattleType type;
    std::string_view nodeId;
    const char* unlockKey;
    int closedText = 0;       ///< Only for a kind that closes around the week's start.
    int allDoneText = 0;      ///< Only for a kind whose stages are each fought once.
    void (*open)() = nullptr; ///< Opens its tab, with its story. Without it the button is hidden.
};

std::span<const Entrance> Entrances();

} // namespace varnok
