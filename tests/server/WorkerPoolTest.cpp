#include <future>
#include <latch>

#include <gtest/gtest.h>

#include "server/http/WorkerPool.h"

namespace varnok::server {
namespace {

using namespace std::chrono_literals;

/// Far past what a worker takes to end, however busy the machine: a pool that keeps its workers never gets there.
constexpr auto kPatience = 30s;

/// Whether the pool's workers come down to `count` within the patience.
bool ComesDownTo(WorkerPool& pool, size_t count) {
    const auto patience = std::chrono::steady_clock::now() + kPatience;
    while (pool.ThreadCount() > count && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(5ms);
    }
    return pool.ThreadCount() == count;
}

TEST(Workers, ThoseThatACrowdLeavesIdleEndAndTheCrowdsAfterItAreServedAsBefore) {
    constexpr int kCrowd = 40;
    WorkerPool pool(64, 20ms);
    for (int round = 0; round < 3; ++round) {
        // Each task waits for all the others, so that each has a worker of its own, and all of them are held until
        // the workers have been counted: once let go, they may end before a busy machine lets the count be taken.
        std::latch allRunning(kCrowd);
        std::latch counted(1);
        std::atomic<int> done = 0;
        for (int task = 0; task < kCrowd; ++task) {
            pool.Run([&] {
                allRunning.arrive_and_wait();
                counted.wait();
                ++done;
            });
        }
        allRunning.wait();
        EXPECT_EQ(pool.ThreadCount(), kCrowd);
        counted.count_down();
        EXPECT_TRUE(ComesDownTo(pool, 0)) << pool.ThreadCount() << " workers in round " << round;
        EXPECT_EQ(done, kCrowd);
    }
    std::promise<void> served;
    pool.Run([&] { served.set_value(); });
    EXPECT_EQ(served.get_future().wait_for(kPatience), std::future_status::ready);
    pool.Finish();
    EXPECT_EQ(pool.ThreadCount(), 0U);
}

} // namespace
} // namespace varnok::server
