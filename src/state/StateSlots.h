#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Slot.h"

/// What the player's state tells the layers above it.
namespace varnok::StateSlots {

/// For the mission that counts them.
inline Slot<void(int64_t amount)> actTrainingPointSpent;

/// For the analytics.
inline Slot<void(int oldLevel, int newLevel)> actLevelUp;

/// A new player's titles exist and are about to be stored: open, without saving, those that he has already earned.
inline Slot<void()> actCheckFirstTitles;

/// The equipment slots were emptied: the lobby's hero redraws his weapon.
inline Slot<void()> actEquipmentCleared;

/// The player took up another weapon style: the lobby's hero puts on its costume.
inline Slot<void(std::string_view weaponType)> actWeaponStyleSwitched;

/// The item book has a new reward to claim: the lobby refreshes its badges.
inline Slot<void()> actItemBookFirstGain;

} // namespace varnok::StateSlots
