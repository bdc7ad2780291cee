#pragma once

#include "state/records/TrainingRecords.h"

namespace varnok {

// The skills that the hero takes into battle. Every weapon type has force slots of its own, numbered from 1; the
// functions here mean those of the weapon in hand. Each change is saved at once.

enum class EquipResult { Equipped, NoWeapon, OtherWeapon };

/// Whether the player's level has opened the force's first level.
bool IsForceAvailable(const ForceStatData& force);

/// A force that waits in a slot of another weapon type is not.
bool IsForceInHand(const ForceStatData& force);

/// No pointer for an empty slot.
ForceStatData* FindForceInSlot(int equipNumber);

/// Takes out the force that was there. Only filling an empty slot counts for the guide.
EquipResult EquipForce(ForceStatData& force, int equipNumber);
void ClearForce(ForceStatData& force);

/// The player level from which the buff can be equipped.
int GetBuffUnlockLevel(const BuffStatData& buff);
bool IsBuffAvailable(const BuffStatData& buff);

/// Makes it the one equipped buff, if it is available.
void EquipBuff(BuffStatData& buff);

} // namespace varnok
