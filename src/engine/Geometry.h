#pragma once

#include <cstdint>

namespace varnok {

/// A point, a size or a displacement.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    Vec2 position;
    Vec2 size;

    constexpr Vec2 Centre() const { return position + size * 0.5f; }
};

/// The canvas that every template is laid out on. A wider or taller screen extends it in that direction.
constexpr Vec2 kCanvasSize{1280, 720};

/// The game's rules measure the interface on a canvas 1080 high with y up; templates use 720 with y down.
constexpr float FromRuleUnits(float length) {
    constexpr float kRuleCanvasHeight = 1080;
    return length * kCanvasSize.y / kRuleCanvasHeight;
}

constexpr Vec2 FromRuleUnits(Vec2 displacement) {
    return {FromRuleUnits(displacement.x), -FromRuleUnits(displacement.y)};
}

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }

    constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite = Color::Rgb(0xFFFFFF);
constexpr Color kBlack = Color::Rgb(0x000000);

/// The colours of a text from its top to its bottom.
struct Gradient {
    Color top;
    Color bottom;

    friend constexpr bool operator==(Gradient, Gradient) = default;
};

} // namespace varnok
