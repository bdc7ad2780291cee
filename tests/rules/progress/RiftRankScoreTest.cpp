#include <gtest/gtest.h>

#include "rules/ranking/RiftRankScore.h"

namespace varnok {
namespace {

TEST(RiftRankScore, HoldsTheStageAndTheSecondsLeftAndTellsARecordFromAnEqualTime) {
    EXPECT_EQ(RiftRankScore::Encode(12, 600, 125), 12'475);
    EXPECT_EQ(RiftRankScore::Encode(3, 300, 0.5f), 3'299); // The seconds left are cut.
    EXPECT_EQ(RiftRankScore::Decode(12'475).stageId, 12);
    EXPECT_EQ(RiftRankScore::ClearSeconds(12'475, 600), 125);

    struct Case {
        double best;
        int stageId;
        float clearSeconds;
        bool isBetter;
    };
    const Case cases[] = {
        {0, 1, 599, true},                             // No entry on the board.
        {1000, 1, 599, true},                          // The board could not be read: stage 1 with nothing left.
        {1000, 1, 600, false},  {5'100, 4, 10, false}, // A lower stage never counts.
        {5'100, 5, 500, false},                        // The same time.
        {5'100, 5, 499, true},                         // One second faster.
        {5'100, 6, 599, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RiftRankScore::IsBetter(test.best, test.stageId, 600, test.clearSeconds), test.isBetter)
            << test.best << " " << test.stageId << " " << test.clearSeconds;
    }
}

} // namespace
} // namespace varnok
