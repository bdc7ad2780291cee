#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The steps of the game's formulas for which plain C++ is undefined at the edges.

namespace varnok {

/// Drops the fraction. Beyond the range of T it gives the nearest end, and for NaN 0.
template <std::signed_integral T>
constexpr T SaturatingCut(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<T>(value) : 0;
}

constexpr int CutToInt(double value) {
    return SaturatingCut<int>(value);
}

constexpr int64_t CutToLong(double value) {
    return SaturatingCut<int64_t>(value);
}

/// 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::nearbyint(value);
}

inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return RoundHalfEven(value * scale) / scale;
}

inline int RoundToInt(double value) {
    return CutToInt(RoundHalfEven(value));
}

inline int FloorToInt(double value) {
    return CutToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return CutToInt(std::ceil(value));
}

// Two's-complement arithmetic in the type of the first operand.

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

template <std::signed_integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Arithmetic that stops at the ends of the first operand's type: for amounts that must never turn negative.

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return product;
}

/// A remembered place on a plane.
struct cachedPos {
    float x = 0;
    float y = 0;
};

} // namespace varnok
