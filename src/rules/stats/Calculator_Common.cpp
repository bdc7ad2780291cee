/*
 * Adds up what one passive id is worth over everything the player owns or wears, and values single
 * items, mind stats and legacies. GetBasicValue and GetPerRate both run through SumSources, which
 * asks each source in a fixed order and matches rows by passive id. Most sources walk the player's
 * records, look up the chart row and skip a record that has none. Worn items are found once per
 * call and shared by the sources that depend on them. The price functions are separate and end in
 * a common rounding step.
 */
#include "rules/stats/Calculator_Common.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"
#include "rules/stats/PetPassives.h"
#include "rules/stats/ReachedLevels.h"
#include "rules/stats/WornItems.h"
#include "state/UserData.h"

namespace varnok {
namespace Calculator_Common {
namespace {

// Ties a stat's name to its base column and its growth column, so a new growing stat needs only
// one more row in the table below.
struct GrowingStat {
    std::string_view name;
    int EquipmentStatTable::*base;
    float EquipmentStatTable::*ratePerLevel;
};

constexpr GrowingStat kGrowingStats[] = {
    {"Attack", &EquipmentStatTable::attack, &EquipmentStatTable::attackMultyRate},
    {"Defense", &EquipmentStatTable::defense, &EquipmentStatTable::defenseMultyRate},
    {"Hp", &EquipmentStatTable::hp, &EquipmentStatTable::hpMultyRate},
    {"Mp", &EquipmentStatTable::mp, &EquipmentStatTable::mpMultyRate},
};

// These columns are read straight from the item's grade row, with no growth by item level.
struct FixedStat {
    std::string_view name;
    float EquipmentStatTable::*value;
};

constexpr FixedStat kFixedStats[] = {
    {"AttackSpeed", &EquipmentStatTable::attackSpeed},
    {"MoveSpeed", &EquipmentStatTable::moveSpeed},
    {"Critical_Rate", &EquipmentStatTable::criticalProbability},
    {"Critical_Damage", &EquipmentStatTable::criticalDamage},
    {"UpgradeCritical_Rate", &EquipmentStatTable::upgradeCriticalProbability},
    {"UpgradeCritical_Damage", &EquipmentStatTable::upgradeCriticalDamage},
};

float RoundTo(float value, int decimals) {
    return static_cast<float>(RoundHalfEven(value, decimals));
}

/// Rounded up, and never free.
int64_t ToPrice(double exactPrice) {
    const int64_t price = CutToLong(std::ceil(exactPrice));
    // An exact price of 0.2 is already 1 after the ceil, so this only catches a price that comes
    // out as 0.
    return price == 0 ? 1 : price;
}

float SumMind(const UserData& user, std::string_view passiveId) {
    float sum = 0;
    for (const auto& [id, mind] : user.dicMindStatDatas) {
        const MindTable* row = CDataManager::dicMindTable.Find(id);
        if (row && row->passiveSkill_Id == passiveId) {
            // Each mind stat is rounded to its own number of decimals before it joins the sum.
            sum += GetMindStatValue_All(mind, mind.mindLevel);
        }
    }
    return sum;
}

float SumCostumes(const UserData& user, std::string_view passiveId) {
    float sum = 0;
    for (const auto& [id, costume] : user.dicCostumeDatas) {
        // A costume that was not bought is treated like one without a row, so neither of the two
        // tests below can pass.
        const CostumeTable* row = costume.isPurchase ? CDataManager::dicCostumeTable.Find(id) : nullptr;
        if (row && row->passiveSkillId == passiveId) {
            sum += static_cast<float>(row->passiveSkillValue);
        }
        // The potential's id comes from the chart but its value from the player's record. It is
        // tested apart from the fixed passive, so a costume whose two ids are equal pays both.
        if (row && row->potential_PassiveSkillId == passiveId) {
            sum += costume.potentialValue;
        }
    }
    return sum;
}

float SumCollections(const UserData& user, std::string_view passiveId) {
    float sum = 0;
    for (const auto& [id, collection] : user.dicCollectionDatas) {
        const CollectionTable* row = CDataManager::dicCollectionTable.Find(id);
        // Only entries equal to 1 count as filled, and their number must match the need exactly.
        // With a need of 3, the counts 1, 1, 0 give nothing, as there is no partial reward.
        if (row && row->collectionPassiveId == passiveId &&
            std::ranges::count(collection.liInsertCounts, 1) == row->collectionNeedCount) {
            sum += row->collectionPassiveValue;
        }
    }
    return sum;
}

float SumTitles(const UserData& user, std::string_view passiveId) {
    float sum = 0;
    for (const auto& [id, title] : user.dicVarnokTitleDatas) {
        const VarnokTitleTable* row = title.isOpen ? CDataManager::dicVarnokTitleTable.Find(id) : nullptr;
        if (row && row->passiveId == passiveId) {
            sum += static_cast<float>(row->passiveValue);
        }
    }
    return sum;
}

float SumLegacies(const UserData& user, std::string_view passiveId) {
    float sum = 0;
    for (const float value : GetVarnokLegacyPassiveValues(user, passiveId)) {
        sum += value;
    }
    return sum;
}

float SumLimitUps(std::string_view passiveId, std::span<const WornItem> loadout) {
    float sum = 0;
    for (const WornItem& worn : loadout) {
        for (size_t slot = 0; slot < ItemData::kLimitUpSlots; ++slot) {
            // Every slot is checked, so an item that carries the same potential in two slots pays
            // it twice.
            if (worn.item->liLimitUpPassiveType[slot] == passiveId) {
                sum += worn.item->liLimitUpPassiveValues[slot];
            }
        }
    }
    return sum;
}

float GetFoxAttackUpPer(const UserData& user) {
    const PetTable* row = FindPetLevelRow(user, PetData::KeyPetMiho);
    // The row is tested first, so At is reached only after a level row was found for the pet.
    if (!row || !user.dicPetDatas.At(PetData::KeyPetMiho).isPurchase) {
        return 0;
    }
    // A first skill of 5, a second of 0.5 and a pet level sum of 40 give 5 + 20 = 25 percent.
    return row->petSkillTypes.liPetSkillValues[0] +
           GetOpenPetSkillValue(user, PetData::KeyPetMiho, 1) * static_cast<float>(GetPetLevelSum(user));
}

/// The order matters: every addition rounds to a float.
float SumSources(const UserData& user, std::string_view passiveId, std::string_view weaponType, float petShare) {
    // Found once and handed to both the item sets and the limit-ups, so the two sources judge the
    // same worn items.
    const std::vector<WornItem> loadout = GetWornItems(user, weaponType);
    return SumMind(user, passiveId) + GetForcePassiveValues(user, passiveId) + SumCostumes(user, passiveId) +
           GetCostumeSetPassiveValues(user, passiveId) + petShare +
           Calculator_ItemSetSpecialPassive::GetItemSetBasicPassive(passiveId, loadout) +
           SumCollections(user, passiveId) + SumTitles(user, passiveId) + SumLegacies(user, passiveId) +
           SumLimitUps(passiveId, loadout);
}

} // namespace

float GetBasicValue(const UserData& user, std::string_view valType, std::string_view weaponType) {
    return SumSources(user, valType, weaponType, 0);
}

float GetPerRate(const UserData& user, std::string_view valType, std::string_view weaponType) {
    // The id must match exactly. Weapon-specific and costume variants get 0 here, which keeps the
    // fox from being counted again when a caller adds several ids together.
    return SumSources(user, valType, weaponType, valType == "Attack_Up_Per" ? GetFoxAttackUpPer(user) : 0);
}

float GetForcePassiveValues(const UserData& user, std::string_view passiveType) {
    float sum = 0;
    for (const auto& [id, force] : user.dicForceStatDatas) {
        // Every reached level that carries the passive pays, so values build up with the force's
        // level and a higher level does not replace a lower one.
        for (const ForceStatTable& level : GetReachedLevels(CDataManager::dicForceStatTable, id, force.forceLevel)) {
            if (level.passiveSkill_Id == passiveType) {
                sum += static_cast<float>(level.passiveSkill_Value);
            }
        }
    }
    return sum;
}

float GetCostumeSetPassiveValues(const UserData& user, std::string_view passiveType) {
    float sum = 0;
    for (const auto& [id, set] : user.dicCostumeSetDatas) {
        const CostumeSetTable* row = CDataManager::dicCostumeSetTable.Find(id);
        if (!row) {
            continue;
        }
        for (const CostumeSet_PassiveSkills& step : row->liCostumeSetPassiveSkills) {
            // Steps are cumulative: with steps at 2 and 4 costumes, owning 3 pays the first and
            // owning 4 pays both.
            if (step.passiveSkillId == passiveType && step.passiveSkillStep <= set.purchaseSetNumber) {
                sum += static_cast<float>(step.passiveSkillValue);
            }
        }
    }
    return sum;
}

std::vector<float> GetVarnokLegacyPassiveValues(const UserData& user, std::string_view passiveType) {
    std::vector<float> values;
    for (const auto& [id, legacy] : user.dicVarnokLegacyData) {
        const VarnokLegacyStatTable* row = CDataManager::dicVarnokLegacyStatTable.Find(id);
        if (row && row->passiveSkillId == passiveType) {
            // Values stay separate because callers combine them differently: SumLegacies adds them
            // as they are, while GetForceItemPassive cuts each to a whole number first. A matching
            // legacy at level 0 still puts a 0 in the list.
            values.push_back(GetVarnokLegacyPassiveValue_One(legacy));
        }
    }
    return values;
}

int64_t GetItemStat_Multiplication(const UserData& user, std::string_view itemType, std::string_view statType,
                                   std::string_view currentCharacterWeaponType) {
    const std::optional<WornItem> worn = FindWornItem(user, itemType, currentCharacterWeaponType);
    return worn ? GetItemStat_Multiplication_Info(statType, *worn->item, worn->item->itemLevel, 0) : 0;
}

int64_t GetItemStat_Multiplication_Info(std::string_view statType, const ItemData& itemData, int itemLevel,
                                        int nextGrade) {
    const EquipmentStatTable* row = FindGradeRow(itemData.itemId, itemData.grade + nextGrade);
    const GrowingStat* stat = std::ranges::find(kGrowingStats, statType, &GrowingStat::name);
    // A grade without a chart row and a stat name outside the table both end as 0.
    if (!row || stat == std::end(kGrowingStats)) {
        return 0;
    }
    // Level 1 gives exponent 0 and so the plain base. A base of 100 with rate 1.5 is 337.5 at
    // level 4, which rounds up to 338.
    const double grown = std::pow(double{row->*stat->ratePerLevel}, itemLevel - 1) * row->*stat->base;
    // Narrowing to float before the ceil drops an excess too small for a float to hold, which
    // could otherwise lift a whole result by one.
    return CutToLong(std::ceil(static_cast<float>(grown)));
}

float GetItemStat_Value(const UserData& user, std::string_view itemType, std::string_view statType,
                        std::string_view currentCharacterWeaponType) {
    const std::optional<WornItem> worn = FindWornItem(user, itemType, currentCharacterWeaponType);
    const FixedStat* stat = std::ranges::find(kFixedStats, statType, &FixedStat::name);
    // Both lookups must succeed before either is dereferenced, so an empty slot or an unknown name
    // gives 0.
    return worn && stat != std::end(kFixedStats) ? worn->gradeRow->*stat->value : 0;
}

float GetMindStatValue_All(const MindStatData& mindStatData, int currentLevel) {
    const MindTable* row = CDataManager::dicMindTable.Find(mindStatData.mindStatId);
    // The level is an argument and not read from the record, so a caller can value a level the
    // player does not have. A gain of 0.125 at level 3 is 0.375, or 0.38 with two decimals.
    return row ? RoundTo(row->increasePassiveValue * static_cast<float>(currentLevel), row->dataRound) : 0;
}

int64_t GetMindStatTraingPoint(const MindStatData& mindStatData, int level) {
    const MindTable& row = CDataManager::dicMindTable.At(mindStatData.mindStatId);
    const double cubic = row.traing_Formula_A * std::pow(level, 3);
    const double square = row.traing_Formula_B * std::pow(level, 2);
    const float linear = row.traing_Formula_C * static_cast<float>(level);
    // The square term is subtracted: factors 1, 2 and 3 at level 2 give 8 - 8 + 6 = 6.
    return ToPrice(cubic - square + linear);
}

float GetVarnokLegacyPassiveValue_One(const VarnokLegacyData& varnokLegacyData) {
    const VarnokLegacyStatTable* row = CDataManager::dicVarnokLegacyStatTable.Find(varnokLegacyData.varnokLegacyId);
    // Level 0 has to stop here, or the formula below would pay the start value less one increase.
    if (!row || varnokLegacyData.varnokLegacyLevel == 0) {
        return 0;
    }
    // Level 1 pays the start value alone. A start of 5 with 2 per level gives 5 + 2 * 2 = 9 at
    // level 3.
    const auto levelsGained = static_cast<float>(varnokLegacyData.varnokLegacyLevel - 1);
    return RoundTo(row->passiveSkillStartValue + row->passiveIncreasePerValue * levelsGained, row->dataRound);
}

int64_t GetVarnokLegacyPriceValue_IncreasePerTraining(const UserData& user,
                                                      const VarnokLegacyTypeTable& varnokLegacyTypeTable, int count) {
    const VarnokLegacyTypeTable& type = varnokLegacyTypeTable;
    const VarnokLegacyUserData& steps = user.varnokLegacyUserData;
    // Gold draws have their own counter, and every other type shares the training point counter.
    const double draws = count + (type.legacyTypeId == "Legacy_Gold" ? steps.goldStep : steps.trainingPointStep);
    // At the first draw the exponent is 0 and growth is 1, so the price is gachaCountA +
    // gachaCountC_1. With A 100, B 0.5, C 1 and C_1 10, the second draw has growth 0.5 and costs
    // (50 + 10) * 2 = 120.
    const double growth = std::pow(double{1 - type.gachaCountB}, std::pow(draws, double{type.gachaCountC}) - 1);
    return ToPrice((type.gachaCountA * growth + type.gachaCountC_1) * draws);
}

} // namespace Calculator_Common

float Calculator_Costume_SpecialPassive::GetHavingCostumeCountPerPassive(const UserData& user,
                                                                         std::string_view specialPerType) {
    // A bought costume that the chart no longer lists is not counted, in line with the other
    // sources.
    const auto owned = std::ranges::count_if(user.dicCostumeDatas, [](const auto& entry) {
        return entry.second.isPurchase && CDataManager::dicCostumeTable.Contains(entry.first);
    });
    // The set passives are summed first and then multiplied: a value of 2 with 15 costumes owned
    // gives 30.
    return Calculator_Common::GetCostumeSetPassiveValues(user, specialPerType) * static_cast<float>(owned);
}

} // namespace varnok
