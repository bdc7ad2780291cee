#pragma once

#include <vector>

#include "base/RandomSource.h"

namespace varnok {

/// The percent rolls of battle and potentials: a pool of numbers, rolled once and read in a cycle.
class Rand {
public:
    static constexpr int kPoolSize = 10'000;
    /// Entries are hundredths of a percent, from 0 to 9999.
    static constexpr int kEntryLimit = 10'000;

    static int Random();
    /// From 0 to 99.99.
    static double Percent();
    /// Reads one entry, whatever the result. A chance of 0 still passes on an entry of 0.
    static bool Percent(double a_nPercent);

    /// Rolls a new pool and reads it from its start. The first read does so from the shared source.
    static void Refill(RandomSource& source);

private:
    static int nIndex();

    static inline std::vector<int> m_nArr;
    static inline int m_nIndex = 0;
};

} // namespace varnok
