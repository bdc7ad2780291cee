#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct EquipmentLimitTable;
struct LimitUpParts;

/// The three potentials that limit-up opens: locking one keeps its type through rerolls, which are paid in abyss
/// shards.
namespace Potentials {

constexpr char kRerollCoin[] = "RiftHardPoint";

/// The slot's entry of the item's present stat row: its group and prices. No pointer past the three.
const LimitUpParts* FindParts(const ItemData& item, size_t slot);
/// The group's rows in loaded order; empty for a group of 0 or one that the chart lacks.
std::span<const EquipmentLimitTable> FindCandidates(int groupId);
/// The first candidate of the slot's type. No pointer when the type has left its group.
const EquipmentLimitTable* FindTypeRow(const ItemData& item, size_t slot);

bool IsOpen(const ItemData& item, size_t slot);
int64_t GetRerollPrice(const ItemData& item, size_t slot);

/// Refused on a closed slot.
std::optional<Refusal> CheckLock(const ItemData& item, size_t slot);
/// Only after CheckLock has found nothing. Flips the lock, and saves the bag.
void ToggleLock(UserData& userData, const ItemPtr& item, size_t slot);

/// Refused on a closed slot, on a locked one at its top value, or without the shards.
std::optional<Refusal> CheckReroll(const UserData& userData, const ItemData& item, size_t slot);
/// Only after CheckReroll has found nothing. Pays and saves the wallet, then rolls and saves the bag.
void Reroll(UserData& userData, const ItemPtr& item, size_t slot);
/// Rolls the slot again and saves the bag. A locked slot keeps its type; one whose type has left its group draws a
/// new type, as an unlocked one does. The lock stays as it is.
void SetReopenLimiUpPassive(UserData& userData, const ItemPtr& item, size_t slot);

} // namespace Potentials
} // namespace varnok
