#pragma once

#include <concepts>
#include <span>
#include <string_view>

namespace varnok {

struct UserData;

/// How the hero's element fares against a foe's.
enum class eAttributeFightState { Lose = -1, Draw, Win };

/// What a percent means.
enum class eMultiplicationType {
    OneHundredPercent_Up,   ///< A share of the amount: 150 gives 1.5.
    OneHundredPercent_Down, ///< A bonus on top of it: 20 gives 1.2.
};

/// The formulas that several features share.
namespace Define {

// What a beginner's rewards are multiplied by, at the player's present level.
float GetBeginnerEXPRate(const UserData& user);
float GetBeginnerGoldRate(const UserData& user);
float GetBeginnerTrainingPointRate(const UserData& user);

/// Anything but "Rock", "Scissors" and "Paper" draws.
eAttributeFightState GetAttributeFight(std::string_view playerAttribute, std::string_view enemyAttribute);
float GetAttributDamageRate(eAttributeFightState attributeFightState);

/// The speed factor of the weapon that a style wears; 1 without one.
float GetWeaponAttackSpeed(const UserData& user, std::string_view currentCharacterWeaponType);

/// Every percent goes through here: dividing by 100 instead rounds differently, and changes the damage.
template <std::floating_point T>
constexpr T GetApplyPercentMultiplication(T value, eMultiplicationType type) {
    const T share = value * static_cast<T>(0.01);
    return type == eMultiplicationType::OneHundredPercent_Up ? share : 1 + share;
}

/// The stats that an item's level raises, and those that it leaves. Empty for a kind that has none.
std::span<const std::string_view> GetItemUpgradeStats(std::string_view itemMainType, std::string_view itemSubType);
std::span<const std::string_view> GetItemFixedStats(std::string_view itemMainType, std::string_view itemSubType);

} // namespace Define

/// 150 gives 1.5.
constexpr float PercentShare(float percent) {
    return Define::GetApplyPercentMultiplication(percent, eMultiplicationType::OneHundredPercent_Up);
}

/// 20 gives 1.2.
constexpr float PercentBonus(float percent) {
    return Define::GetApplyPercentMultiplication(percent, eMultiplicationType::OneHundredPercent_Down);
}

} // namespace varnok
