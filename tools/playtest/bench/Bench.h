#pragma once

#include <iosfwd>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/Stopwatch.h"

namespace varnok {

struct BenchOptions {
    /// `bot`, the bot's run to the last chapter, is left out of a run of all of them.
    static inline const std::vector<std::string> kTopics{"title",  "login",  "popup", "battle", "save",
                                                         "memory", "reveal", "week",  "bot"};

    TimeKind time = TimeKind::Wall;
    /// One of the topics; all of them when it is empty.
    std::string only;
};

/// Times a veteran's game, drawn in software, and prints a line for each figure: its value, a floor measured in the
/// same run, and their ratio.
void RunBench(const PlaytestOptions& options, const BenchOptions& benchOptions, std::ostream& output);

} // namespace varnok
