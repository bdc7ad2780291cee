#pragma once

#include <string>

#include "data/rows/TrainingTables.h"
#include "rules/combat/StatModifiers.h"
#include "rules/stats/CharacterStatus.h"
#include "state/records/TrainingRecords.h"

namespace varnok {

/// Cool times and buffs are counted in steps of this many seconds.
constexpr float kSkillTickSeconds = 0.1f;

/// How many steps a wait of that many seconds, a whole number of tenths, counts. A wait counts whole steps: taking a
/// tenth off again and again in single precision can leave a sliver above zero, and with it one step too many.
int GetSkillTicks(float seconds);

/// After a cast, the other forces that were ready wait this long.
constexpr float kForceLockoutSeconds = 3;

/// The force of that weapon style in slot `equipNumber`, counted from 1. No pointer for an empty slot.
const ForceStatData* FindEquippedForce(int equipNumber, std::string_view weaponType);
const BuffStatData* FindEquippedBuff();

// Seconds, cut to tenths. Only the buff's reduction has a limit, and only a force has an element.
float GetForceCoolTime(const ForceStatTable& force, const CharacterStatus& status);
float GetBuffCoolTime(const BuffStatTable& buff, const CharacterStatus& status);

/// What each blow of the force multiplies the attack by.
float GetForceRate(const ForceStatTable& force, const CharacterStatus& status);

/// None for an id that names no buff.
eBuffStatusType GetBuffStatusTypeStringToEnum(std::string_view buffSkillId);

/// Whole seconds, and tenths during the last one.
std::string GetCoolTimeString(float remainTime);

} // namespace varnok
