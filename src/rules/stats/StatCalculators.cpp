/*
 * Adds up the hero's stats other than attack from constants, worn items, passives, pets and
 * costumes, for one weapon style. Body stats and move speed are whole numbers whose terms mostly
 * lose their fractions before they are added, while the critical stats and rates are sums of
 * floats. Where battle needs another unit than the status sheet, the `_InGame` function converts
 * the result of its `_View`, so the sum itself is written once. Passives are looked up by text
 * ids, some of them put together from a stat, a style or an element, so their spelling must match
 * the chart.
 */
#include "rules/stats/StatCalculators.h"

#include "data/CDataManager.h"
#include "rules/stats/PetPassives.h"
#include "rules/stats/StatTerms.h"
#include "state/UserData.h"

namespace varnok {

using namespace Calculator_Common;
using namespace StatTerms;
using Calculator_Costume_SpecialPassive::GetHavingCostumeCountPerPassive;

namespace {

/// Defense, health or mana: a base, two items and the flat passives, raised by the percent passives.
int64_t GetBodyStat(const UserData& user, std::string_view stat, int base, std::array<std::string_view, 2> slots,
                    std::string_view weaponType) {
    // For "Hp" this reads "Hp_Up_Val", and below "Hp_Up_Per". The fraction goes before the sum is
    // made: passives of 10.6 add 10.
    int64_t flat = base + WholePassive(user, fmt::format("{}_Up_Val", stat), weaponType);
    for (const std::string_view slot : slots) {
        flat += GetItemStat_Multiplication(user, slot, stat, weaponType);
    }
    // The percent comes last and so raises the base and the items as well as the passives. The
    // product is made in floats and cut to a whole number, so very large totals are exact only to
    // about seven digits.
    return WithPercentBonus(flat, GetPerRate(user, fmt::format("{}_Up_Per", stat), weaponType));
}

} // namespace

int64_t Calculator_Defense::GetAllDefense_View(const UserData& user, std::string_view weaponType) {
    // Defense has no base constant; without items and passives it is 0.
    return GetBodyStat(user, "Defense", 0, {"Armor", "Shoes"}, weaponType);
}

int64_t Calculator_Hp::GetAllHp_View(const UserData& user, std::string_view weaponType) {
    return GetBodyStat(user, "Hp", CDataManager::GetConst("Char_HP"), {"Armor", "Necklace"}, weaponType);
}

int64_t Calculator_Mp::GetAllMp_View(const UserData& user, std::string_view weaponType) {
    return GetBodyStat(user, "Mp", CDataManager::GetConst("Char_MP"), {"Shoes", "Necklace"}, weaponType);
}

int64_t Calculator_MoveSpeed::GetAllMoveSpeed_View(const UserData& user, std::string_view weaponType) {
    // Each term is cut on its own, so two terms of 0.6 add 0 and not 1.
    return CDataManager::GetConst("Char_Move_Speed") + WholeItemStat(user, "Shoes", "MoveSpeed", weaponType) +
           WholeItemStat(user, "Ring", "MoveSpeed", weaponType) + WholePassive(user, "Move_Speed_Val", weaponType);
}

float Calculator_MoveSpeed::GetAllMoveSpeed_InGame(const UserData& user, std::string_view weaponType) {
    // Turns thousandths into whole units: 5000 becomes 5.
    return static_cast<float>(GetAllMoveSpeed_View(user, weaponType)) * kSpeedUnit;
}

const FlyMoveTable* Calculator_MoveSpeed::GetCurrentMoveSpeedTable(const UserData& user, std::string_view weaponType) {
    const int64_t moveSpeed = GetAllMoveSpeed_View(user, weaponType);
    // The first tier at or above the speed wins, so the chart must run from slow to fast. With
    // tiers of 4000 and 5000, speeds of 4500 and 5000 both get the second.
    for (const auto& [id, tier] : CDataManager::dicFlyMoveTable) {
        if (tier.moveSpeed >= moveSpeed) {
            // Points into the chart itself, so it must not be kept past a change of the chart.
            return &tier;
        }
    }
    return nullptr;
}

float Calculator_CriticalRate::GetAllCriticalRate_View(const UserData& user, std::string_view weaponType) {
    // Nothing is cut here; fractions of a percent from each source count.
    return GetBasicValue(user, "Critical_Chance_Val", weaponType) +
           GetItemStat_Value(user, "Weapon", "Critical_Rate", weaponType) +
           GetItemStat_Value(user, "Ring", "Critical_Rate", weaponType) +
           GetHavingCostumeCountPerPassive(user, "Critical_Chance_Per_Costume");
}

float Calculator_CriticalDamage::GetAllCriticalDamage_View(const UserData& user, std::string_view weaponType) {
    // Despite its name, that constant is the base of critical damage.
    const auto base = static_cast<float>(CDataManager::GetConst("Defalut_Critical_Chance"));
    // The general passive keeps its fraction, but the one of the style is cut: 2.5 from
    // "Critical_Damage_Val" adds 2.5, and 2.5 from "Sword_Critical_Damage_Val" adds 2.
    return GetItemStat_Value(user, "Weapon", "Critical_Damage", weaponType) + base +
           GetItemStat_Value(user, "Necklace", "Critical_Damage", weaponType) +
           GetBasicValue(user, "Critical_Damage_Val", weaponType) + GetPetNineTailedFoxPassive3(user) +
           GetHavingCostumeCountPerPassive(user, "Critical_Damage_Per_Costume") +
           static_cast<float>(WholeStylePassive(user, "Critical_Damage_Val", weaponType));
}

float Calculator_CriticalDamage::GetPetNineTailedFoxPassive3(const UserData& user) {
    // Index 2 is the third skill. Its value counts once for each level of all charted pets: 0.5
    // with 40 levels in all gives 20. Until the skill opens the product is 0.
    return GetOpenPetSkillValue(user, PetData::KeyPetMiho, 2) * static_cast<float>(GetPetLevelSum(user));
}

float Calculator_UpgradeCriticalRate::GetAllUpgradeCriticalRate_View(const UserData& user,
                                                                     std::string_view weaponType) {
    // Unlike the damage below, the chance has no term for a passive of the style alone.
    return GetBasicValue(user, "Upgrade_Critical_Chance_Val", weaponType) +
           GetItemStat_Value(user, "Weapon", "UpgradeCritical_Rate", weaponType) +
           GetItemStat_Value(user, "Ring", "UpgradeCritical_Rate", weaponType);
}

float Calculator_UpgradeCriticalDamage::GetAllUpgradeCriticalDamage_View(const UserData& user,
                                                                         std::string_view weaponType) {
    // The general passive and the necklace keep their fractions, and the style's passive is cut.
    // The last term does not depend on `weaponType`, because it counts the loadout in use.
    return GetBasicValue(user, "Upgrade_Critical_Damage_Val", weaponType) +
           GetItemStat_Value(user, "Necklace", "UpgradeCritical_Damage", weaponType) +
           static_cast<float>(WholeStylePassive(user, "Upgrade_Critical_Damage_Val", weaponType)) +
           Calculator_SpecialPassive::GetEquipmentSum_UpgradeCriticalDamageVal(
               user, "Equipment_Sum_Upgrade_Critical_Damage_Val");
}

float Calculator_SpecialPassive::GetEquipmentSum_UpgradeCriticalDamageVal(const UserData& user,
                                                                          std::string_view passiveId) {
    constexpr int kLegendRarity = 5;
    const auto isLegendary = [](const auto& slot) {
        // An empty slot holds no item, and an item may lack its chart row; neither counts.
        const EquipmentStatTable* row = slot.second ? slot.second->FindBaseTable() : nullptr;
        // Tests the `minGrade` of the base row and not the item's present grade, so raising an
        // item's grade does not make it count.
        return row && row->minGrade == kLegendRarity;
    };
    const auto items = std::ranges::count_if(user.dicCurrentEquipmentItem, isLegendary);
    const std::vector<float> legacies = GetVarnokLegacyPassiveValues(user, passiveId);
    // Only the last of the values counts, not their sum: with values of 2 and 4 and three such
    // items the result is 12. The check for an empty list must stay, since `back` needs an
    // element.
    return legacies.empty() ? 0 : legacies.back() * static_cast<float>(items);
}

namespace Calculator_CoolDown {

float GetAllCoolDown_View(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "CoolDown_Val", weaponType);
}

float GetAllCoolDown_InGame(const UserData& user, std::string_view weaponType) {
    // Turns the percent into a fraction: 15 becomes 0.15.
    return PercentShare(GetAllCoolDown_View(user, weaponType));
}

float GetWeaponForceCoolDown_View(const UserData& user, std::string_view weaponType) {
    // The style stands at the end of this id, as in "CoolDown_Down_Val_Sword", so
    // `WholeStylePassive`, which puts it in front, cannot build it.
    return GetBasicValue(user, fmt::format("CoolDown_Down_Val_{}", weaponType), weaponType);
}

float GetWeaponForceCoolDown_InGame(const UserData& user, std::string_view weaponType) {
    return PercentShare(GetWeaponForceCoolDown_View(user, weaponType));
}

float GetAttributeCoolDown_View(const UserData& user, std::string_view attribute, std::string_view weaponType) {
    // For "Rock" the id is "Force_Rock_CoolDown_Down_Val".
    return GetBasicValue(user, fmt::format("Force_{}_CoolDown_Down_Val", attribute), weaponType);
}

float GetAttributeCoolDown_InGame(const UserData& user, std::string_view attribute, std::string_view weaponType) {
    return PercentShare(GetAttributeCoolDown_View(user, attribute, weaponType));
}

} // namespace Calculator_CoolDown

float Calculator_HpAbsorptionRate::GetHpAbsorptionRate_View(const UserData& user, std::string_view weaponType) {
    // The general passive may add a fraction of a point per hit, while the style's own adds whole
    // points only.
    return GetBasicValue(user, "Enemy_HP_Absorption_Val", weaponType) +
           static_cast<float>(WholeStylePassive(user, "Enemy_HP_Absorption_Val", weaponType));
}

float Calculator_GoldRate::GetAllGoldRate_View(const UserData& user, std::string_view weaponType) {
    // The pet's skill joins the passives before the conversion to a multiplier, so the two add up
    // and do not multiply each other.
    return GetPerRate(user, "Gold_Up_Val", weaponType) + GetPandaPassive3(user);
}

float Calculator_GoldRate::GetAllGoldRate_InGame(const UserData& user, std::string_view weaponType) {
    // A bonus of 25 percent becomes 1.25, and no bonus becomes 1, which leaves the reward as it
    // is.
    return PercentBonus(GetAllGoldRate_View(user, weaponType));
}

float Calculator_GoldRate::GetPandaPassive3(const UserData& user) {
    // Skills count from 0, so this is the third one; the training rate takes the second of the
    // same pet.
    return GetOpenPetSkillValue(user, PetData::KeyPetPanda, 2);
}

float Calculator_TrainingPointRate::GetAllTrainingPointRate_View(const UserData& user, std::string_view weaponType) {
    // Built like the gold rate: passives and pet are added as percents first.
    return GetPerRate(user, "Training_Up_Val", weaponType) + GetPandaPassive2(user);
}

float Calculator_TrainingPointRate::GetAllTrainingPointRate_InGame(const UserData& user, std::string_view weaponType) {
    return PercentBonus(GetAllTrainingPointRate_View(user, weaponType));
}

float Calculator_TrainingPointRate::GetPandaPassive2(const UserData& user) {
    return GetOpenPetSkillValue(user, PetData::KeyPetPanda, 1);
}

namespace Calculator_Resistance {

// The six functions of this group differ only in the passive id, one for each pair of stage and
// debuff. They return the plain sum and set no upper limit, so a caller that subtracts it from a
// debuff must mind the range.
float GetRifgtStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "RiftStage_Debuff_HP_Absorption", weaponType);
}

float GetRifgtStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "RiftStage_Debuff_Critical_Chance", weaponType);
}

float GetWantedStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "WantedStage_Debuff_HP_Absorption", weaponType);
}

float GetWantedStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "WantedStage_Debuff_Critical_Chance", weaponType);
}

float GetRaidtStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "RaidStage_Debuff_HP_Absorption", weaponType);
}

float GetRaidtStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType) {
    return GetBasicValue(user, "RaidStage_Debuff_Critical_Chance", weaponType);
}

} // namespace Calculator_Resistance
} // namespace varnok
