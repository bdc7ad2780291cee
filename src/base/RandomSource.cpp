/*
 * Steps a 64-bit state and mixes it into each draw. Whole and fractional rolls use the same state,
 * so a seed repeats its results only for the same calls in the same order.
 */
#include "base/RandomSource.h"

#include <cmath>
#include <limits>
#include <random>

namespace varnok {

RandomSource::RandomSource() {
    std::random_device device;
    state = uint64_t{device()} << 32 | device();
}

RandomSource& RandomSource::Shared() {
    static RandomSource shared;
    return shared;
}

int64_t RandomSource::RangeLong(int64_t min, int64_t max) {
    if (max <= min) {
        return min;
    }
    const uint64_t count = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    // This is 2^64 mod count. A count of 10 gives 6: draws 0 to 5 are rolled again, and the rest
    // hold each remainder equally often.
    const uint64_t uneven = -count % count; // Draws below this would favour the low results.
    uint64_t draw = Next();
    while (draw < uneven) {
        draw = Next();
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + draw % count);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(Value()));
}

double RandomSource::Value() {
    constexpr int kBits = std::numeric_limits<double>::digits;
    // A double holds 53 bits exactly, so the result cannot round up to 1.
    return std::ldexp(static_cast<double>(Next() >> (64 - kBits)), -kBits);
}

// SplitMix64.
uint64_t RandomSource::Next() {
    state += 0x9E3779B97F4A7C15;
    uint64_t mixed = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

} // namespace varnok
