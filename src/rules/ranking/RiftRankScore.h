#pragma once

#include <cstdint>

// A rift's ranking score holds the stage and the seconds left on its clock: stage x 1000 + seconds left. The rankings
// screen reads it back the same way.

namespace varnok::RiftRankScore {

inline constexpr int kStageFactor = 1000;

struct Decoded {
    int stageId = 0;
    double secondsLeft = 0;
};

/// The seconds left are cut toward zero; a stage is timed so that they stay below 1000.
int64_t Encode(int stageId, float clearLimitSeconds, float clearTotalSeconds);
Decoded Decode(double score);
/// The clear time that a score stands for, on a stage with that limit.
double ClearSeconds(double score, double clearLimitSeconds);

/// Whether a clear beats the best: a higher stage, or the same stage strictly faster. The best's time is measured
/// against the limit of the stage just cleared.
bool IsBetter(double bestScore, int stageId, float clearLimitSeconds, float clearTotalSeconds);

} // namespace varnok::RiftRankScore
