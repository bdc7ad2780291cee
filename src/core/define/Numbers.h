#pragma once

#include <cstdint>
#include <string>

/// Amounts and durations as the player reads them.
namespace varnok::Define {

/// 1,234,567
std::string GetThousandCutValue(int64_t value);
inline std::string GetThousandCutValue(int value) {
    return GetThousandCutValue(int64_t{value});
}

/// With at most two decimals, or four.
std::string GetThousandCutValue(double value);
std::string GetThousandCutValue_FourCut(double value);

/// "1,200 / 3,000": an amount beside the most it can be, as the gauges show them.
template <class Amount>
std::string OutOf(Amount current, Amount most) {
    return GetThousandCutValue(current) + " / " + GetThousandCutValue(most);
}

/// A whole, non-negative number in the language's large units: "1M 234K" when cut to its two highest groups.
std::string GetNumSeparator(long double num, bool bCut);

/// "01:02:05", and "02:05" with the hours dropped.
std::string GetClockTimeString_WithHour(double remainTotalSeconds);
std::string GetClockTimeString_WithoutHour(double remainTotalSeconds);

/// Hours, minutes and seconds in words, in any language. A part that is 0 is empty, but keeps its space.
std::string GetClockTimeKoreanTime(double totalSeconds);

} // namespace varnok::Define
