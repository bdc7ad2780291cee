/*
 * Serves percent rolls from one static pool and index shared by all callers, so the order of calls
 * decides who reads which entry.
 */
#include "base/Rand.h"

#include <algorithm>
#include <utility>

namespace varnok {

int Rand::Random() {
    if (m_nArr.empty()) {
        Refill(RandomSource::Shared());
    }
    return m_nArr[nIndex()];
}

double Rand::Percent() {
    return Random() * 0.01;
}

bool Rand::Percent(double a_nPercent) {
    // A chance of 25 passes on the entries 0 to 2500.
    return a_nPercent * 100 >= Random();
}

void Rand::Refill(RandomSource& source) {
    m_nIndex = 0;
    m_nArr.resize(kPoolSize);
    std::ranges::generate(m_nArr, [&source] { return source.Range(0, kEntryLimit); });
}

int Rand::nIndex() {
    return std::exchange(m_nIndex, (m_nIndex + 1) % kPoolSize);
}

} // namespace varnok
