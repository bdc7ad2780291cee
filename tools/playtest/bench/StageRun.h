#pragma once

#include "stages/normal/RoadContinuation.h"
#include "tools/playtest/Playtest.h"

namespace varnok {

/// Normal stages on auto battle, one after another. The hero is given what he needs to win each in a busy fight.
class StageRun {
public:
    /// Taps its way from the lobby into the first stage.
    StageRun(Playtest& game, int firstStage, eRepeatStageState afterEach);

    /// Up to the first frame of the next fight.
    void AwaitFight();
    bool IsFighting() const;

    /// Plays the next fight to its end.
    void WinFight();

    /// After a fight: returns to the lobby.
    void Leave();

private:
    /// Draws a frame now and then, so that every picture on the way is made.
    void WatchUntil(std::string_view what, const std::function<bool()>& condition);

    Playtest& game;
};

} // namespace varnok
