#pragma once

#include "tools/playtest/Playtest.h"

namespace varnok {

/// Attempts at the first raid boss by the veteran's party of four, one after another, each for a set time.
class RaidRun {
public:
    /// Taps its way from the lobby into the raid.
    explicit RaidRun(Playtest& game);

    /// Up to the first frame of the next attempt's fight.
    void AwaitFight();
    bool IsFighting() const;

    /// After an attempt: returns to the lobby.
    void Leave();

private:
    void AwaitResult();

    Playtest& game;
};

} // namespace varnok
