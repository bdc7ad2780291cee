#pragma once

#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/Stopwatch.h"

namespace varnok {

/// Opening the chat window that holds its hundred lines and more, from the lobby's bar to the first frame.
double TimeChatWithHundredLines(Playtest& game, TimeKind kind, int runs);

} // namespace varnok
