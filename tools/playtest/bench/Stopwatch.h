#pragma once

#include <ctime>
#include <vector>

#include <sys/types.h>

namespace varnok {

/// The time that a player waits, or only that in which a processor worked for the game, which other programs on the
/// machine hardly change.
enum class TimeKind { Wall, Processor };

/// Runs from the moment it is made.
class Stopwatch {
public:
    /// Processor time is that of all the threads of `process`; 0 is this one.
    explicit Stopwatch(TimeKind kind, pid_t process = 0);

    double Milliseconds() const;

private:
    clockid_t clock = CLOCK_MONOTONIC;
    double start = 0;
};

/// The value that `share` of the values do not exceed.
double Percentile(std::vector<double> values, double share);

template <class Measure>
double MedianOf(int runs, const Measure& measure) {
    std::vector<double> values;
    for (int run = 0; run < runs; ++run) {
        values.push_back(measure());
    }
    return Percentile(std::move(values), 0.5);
}

} // namespace varnok
