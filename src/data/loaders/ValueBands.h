#pragma once

#include <cstdint>
#include <numeric>
#include <vector>

namespace varnok::loaders {

/// Turns the chance of each value band of a potential into the chance of that band or a higher one.
inline std::vector<int> SuffixSums(std::vector<int> percents) {
    std::partial_sum(percents.rbegin(), percents.rend(), percents.rbegin());
    return percents;
}

/// The width of one value band. There are always five, however many chances the row lists.
inline float BandWidth(int minValue, int maxValue) {
    constexpr float kBands = 5;
    return static_cast<float>(int64_t{maxValue} - minValue) / kBands;
}

} // namespace varnok::loaders
