#pragma once

#include <utility>
#include <vector>

#include "base/RandomSource.h"

namespace varnok {

/// Rolls the given numbers in turn, and then `rest` for ever.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::vector<int64_t> rolls, int64_t rest = 0) : rolls(std::move(rolls)), rest(rest) {}

    int64_t RangeLong(int64_t min, int64_t max) override {
        lastRange = {min, max};
        return next < rolls.size() ? rolls[next++] : rest;
    }

    std::pair<int64_t, int64_t> lastRange;

private:
    std::vector<int64_t> rolls;
    int64_t rest;
    size_t next = 0;
};

} // namespace varnok
