/*
 * Measures time as the difference between two readings of one clock, and picks percentiles by
 * sorting.
 */
#include "tools/playtest/bench/Stopwatch.h"

#include <algorithm>

namespace varnok {

Stopwatch::Stopwatch(TimeKind kind, pid_t process) {
    if (kind == TimeKind::Processor) {
        clock_getcpuclockid(process, &clock);
    }
    // `start` is still 0 here, so this is the clock's raw reading.
    start = Milliseconds();
}

double Stopwatch::Milliseconds() const {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 - start;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Four values and a share of 0.5 give index 2, the third smallest. An empty list or a share of
    // 1 makes at() throw.
    return values.at(static_cast<size_t>(static_cast<double>(values.size()) * share));
}

} // namespace varnok
