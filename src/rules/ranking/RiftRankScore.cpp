/*
 * Packs a rift clear into one sortable number and back, so that the stage counts before the time
 * and more seconds left score higher within a stage.
 */
#include "rules/ranking/RiftRankScore.h"

#include <cmath>

#include "base/Numeric.h"

namespace varnok::RiftRankScore {

int64_t Encode(int stageId, float clearLimitSeconds, float clearTotalSeconds) {
    // Stage 12 cleared in 254.6 of 600 seconds leaves 345.4, cut to 345: the score is 12,345,
    // which reads back as 255 seconds.
    return int64_t{stageId} * kStageFactor + CutToLong(clearLimitSeconds - clearTotalSeconds);
}

Decoded Decode(double score) {
    // The stage is read with the single-precision thousandth, as the scores on the boards were written.
    const auto stageId = static_cast<int>(std::trunc(score * static_cast<double>(0.001f)));
    return {stageId, std::fmod(score, static_cast<double>(kStageFactor))};
}

double ClearSeconds(double score, double clearLimitSeconds) {
    return clearLimitSeconds - Decode(score).secondsLeft;
}

bool IsBetter(double bestScore, int stageId, float clearLimitSeconds, float clearTotalSeconds) {
    const Decoded best = Decode(bestScore);
    if (stageId != best.stageId) {
        return stageId > best.stageId;
    }
    return ClearSeconds(bestScore, clearLimitSeconds) > clearTotalSeconds;
}

} // namespace varnok::RiftRankScore
