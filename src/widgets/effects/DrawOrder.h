#pragma once

/// The sorting orders of a world with fighters in it, from the back. The hero stands at 0.
namespace varnok::DrawOrder {

constexpr int kScenery = -100'000;
constexpr int kShadows = -50'000;
constexpr int kPets = -20'000;
constexpr int kBehindFighters = -15'000;
constexpr int kGauges = 1000;
constexpr int kEffects = 2000;
constexpr int kWords = 3000;
constexpr int kNumbers = 4000;

} // namespace varnok::DrawOrder
