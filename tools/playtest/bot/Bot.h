#pragma once

#include <iosfwd>
#include <optional>

#include "tools/playtest/bot/Timeline.h"

namespace varnok {

/// Where the bot stops: at the first of these that is reached.
struct BotGoal {
    std::optional<int> step{};
    std::optional<int> chapter{};
    std::optional<double> hours{};
};

/// Plays from the title as a sensible player would, by taps alone: he follows the guide, trains, and fights. Where the
/// guide asks for something he has no way to do, he goes on without it. Prints his milestones; throws when he is stuck.
Milestones PlayBot(Playtest& game, const BotGoal& goal, std::ostream& out);

} // namespace varnok
