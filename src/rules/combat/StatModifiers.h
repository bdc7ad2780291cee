#pragma once

#include <string_view>

#include "base/EnumNames.h"
#include "base/eStageBattleType.h"
#include "rules/stats/CharacterStatus.h"

namespace varnok {

/// What a buff or a debuff changes. The value of a speed's `_Mul` is a factor; the value of an absorption is an
/// amount; every other is a percent.
enum class eBuffStatusType {
    None,
    Attack_Up_Mul,
    Attack_Up_Per, ///< Changes nothing: the reward buff has an attack of its own in the status.
    Defense_Up_Per,
    Attack_Speed_Mul,
    Attack_Speed_Val,
    Move_Speed_Mul,
    Move_Speed_Val,
    CriticalRate_Up_Val,
    CriticalDamage_Up_Val,
    Enemy_Attack_Reflection,
    Enemy_Hp_Absorption_Rate,
    Enemy_Mp_Absorption_Rate,
};
VARNOK_ENUM_NAMES(eBuffStatusType, None, Attack_Up_Mul, Attack_Up_Per, Defense_Up_Per, Attack_Speed_Mul,
                  Attack_Speed_Val, Move_Speed_Mul, Move_Speed_Val, CriticalRate_Up_Val, CriticalDamage_Up_Val,
                  Enemy_Attack_Reflection, Enemy_Hp_Absorption_Rate, Enemy_Mp_Absorption_Rate)

/// Applies a modifier, or takes it back. Nothing remembers it: pass the same type and value to do so.
void ApplyStatModifier(CharacterStatus& hero, eBuffStatusType statusType, float value, bool isPlus);
/// The same for a hero with pets, whom only `Attack_Up_Mul` reaches.
void ApplyStatModifier(CharacterStatus& hero, CharacterStatus& pets, eBuffStatusType statusType, float value,
                       bool isPlus);

/// Takes from the hero what a stage of any kind takes, less what his weapon style resists. It lasts the whole battle.
void ApplyStageDebuff(const UserData& user, CharacterStatus& hero, eStageBattleType stageBattleType, int stageId,
                      std::string_view weaponType);

} // namespace varnok
