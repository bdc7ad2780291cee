#pragma once

#include <cstdint>

namespace varnok {

/// A uniform generator for the game's rolls, which one seed makes the same on every machine. Not for secrets.
/// A test can script the whole-number rolls by overriding RangeLong.
class RandomSource {
public:
    /// Seeded by the system.
    RandomSource();
    explicit RandomSource(uint64_t seed) : state(seed) {}
    virtual ~RandomSource() = default;

    /// The generator of the game's main thread.
    static RandomSource& Shared();

    void Seed(uint64_t seed) { state = seed; }

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max) { return static_cast<int>(RangeLong(min, max)); }
    virtual int64_t RangeLong(int64_t min, int64_t max);
    /// From `min` to `max`.
    float Range(float min, float max);
    /// From 0 up to but excluding 1.
    double Value();

private:
    uint64_t Next();

    uint64_t state;
};

} // namespace varnok
