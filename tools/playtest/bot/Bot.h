#pragma once

#include <iosfwd>
#include <optional>

#include "tools/playtest/bot/Timeline.h"

namespace varnok {

/// Where the bot stops: at the first of the step, the chapters and the hours that is reached, but never before the
/// raid's last boss has fallen where that is asked for too.
struct BotGoal {
    std::optional<int> step{};
    std::optional<int> chapter{};
    /// The road's last chapter.
    bool lastChapter = false;
    /// The raid's last boss, beaten within one week, since the raid starts again from its first boss each Monday. He
    /// plays on past the road's end for it.
    bool lastRaidStage = false;
    /// Of game time, nights included.
    std::optional<double> hours{};
};

/// Plays from the title as a sensible player would, by taps alone: he follows the guide, trains, and fights. Where the
/// guide asks for something he has no way to do, he goes on without it. He plays two hours a day: each day begins
/// with the mail, the calendars and the time reward, and ends with the gems for the day's play. Prints his
/// milestones; throws when he is stuck.
Milestones PlayBot(Playtest& game, const BotGoal& goal, std::ostream& out);

} // namespace varnok
