/*
 * Measures how long the steps of a whole automatic fight take and prints the figures without
 * judging them. The fixture prepares the user, TimeFight plays one seeded fight and returns its
 * sorted step times, and the two tests run it with and without drawing.
 */
#include <chrono>
#include <numeric>

#include <fmt/format.h>

#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "tests/battle/BattleTest.h"

namespace varnok {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A busy fight: a veteran with every pet, on auto battle, through a boss stage with jump-runs.
class BattleBench : public BattleTest {
protected:
    BattleBench() {
        MakeVeteran(user(), Now());
        for (auto& [id, pet] : user().dicPetDatas) {
            pet.isPurchase = true;
        }
        // No test here taps a button, so the skills have to be cast by auto battle.
        Prefs().SetInt(PreferenceKey::kAutoBattle, 1);
    }

    /// The time of each step of one fight, from the shortest.
    std::vector<double> TimeFight(bool draws) {
        constexpr int kStage = 30;
        constexpr float kAttack = 250;
        // Comes before Enter, so that random numbers drawn while loading follow the seed too.
        Seed(1);
        Enter(eStageBattleType::NormalStage, kStage);
        game.characterStatus.rewardBuffAddAttack = game.attackPetUseStatus.rewardBuffAddAttack = kAttack;
        // Assigns from right to left: startMp grows a hundredfold first, then currentMp takes the
        // new value.
        hero().currentPlayerInfo.currentMp = hero().currentPlayerInfo.startMp *= 100;

        std::vector<double> times;
        // Only a result ends the loop, as there is no limit on steps.
        while (result == Result::None) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            if (draws) {
                screen.DrawFrame();
            }
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        return times;
    }
};

TEST_F(BattleBench, DrawnInSoftware) {
    for (const char* run : {"first fight", "repeated"}) {
        const std::vector<double> times = TimeFight(true);
        // The times are sorted, so an index is a rank: of 1000 frames, the entries 500 and 990.
        fmt::print("{}, {} frames: median {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms\n", run, times.size(),
                   times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    }
}

TEST_F(BattleBench, Undrawn) {
    const std::vector<double> times = TimeFight(false);
    // Game time, turned from seconds into milliseconds to match the sum: 3 s played in 60 ms
    // prints 50.
    const Milliseconds played = std::chrono::duration<double>(static_cast<double>(times.size()) * kStepSeconds);
    fmt::print("{:.0f} times real time\n", played.count() / std::reduce(times.begin(), times.end()));
}

} // namespace
} // namespace varnok
