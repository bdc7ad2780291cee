#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnok {

/// The bonus for wearing some number of pieces of a set.
struct ItemSetPassiveParts {
    std::string setPassiveParts_Id;
    int setPassiveParts_intId = 0;
    float setPassiveParts_Value = 0;
};

/// A potential slot that limit-up opens.
struct LimitUpParts {
    int limitUpPassiveGroupId = 0; ///< A key of `dicEquipmentLimitTable`.
    int limitUpPassive_PriceValue = 0;
    int limitUpPassive_SelectedRepriceValue = 0;
};

/// One piece of equipment at one grade.
struct EquipmentStatTable {
    int equipment_TableId = 0;
    int equipment_Id = 0;
    int equipmentDrop_Id = 0; ///< How drop boxes and draws name this piece at this grade.
    std::string equipment_MainType;
    std::string equipment_SubType;
    int grade = 0;
    int minGrade = 0; ///< The rarity.

    // Each base value grows by its rate with every item level.
    int attack = 0;
    float attackMultyRate = 0;
    int defense = 0;
    float defenseMultyRate = 0;
    int mp = 0;
    float mpMultyRate = 0;
    int hp = 0;
    float hpMultyRate = 0;

    float attackSpeed = 0;
    float moveSpeed = 0;
    float criticalProbability = 0;
    float criticalDamage = 0;
    float upgradeCriticalProbability = 0;
    float upgradeCriticalDamage = 0;
    int setGroupId = 0; ///< 0 for none.
    int setCount = 0;
    int itemBook_SortingIndex = 0;
    int itemBookRewardValue = 0;
    std::map<int, ItemSetPassiveParts> dicSetPassiveParts; ///< By pieces worn, 2 to 5.
    int sellPrice = 0;
    bool isPossibeLimitUp = false;
    std::map<int, LimitUpParts> dicLimitUpParts;                     ///< By the grade that opens it: 7, 9, 11.
    std::map<int, int> dicSetPassivePartsLimitCounts;                ///< By pieces worn.
    std::map<int, std::vector<float>> dicSetPassivePartsLimitValues; ///< By pieces worn.
};

/// The name and picture of a piece of equipment.
struct EquimentNameTable {
    int equipmentName_TableId = 0;
    std::string equipmentName_TitleId;
    std::string equipmnet_SetTitleId;
    std::string resourceName;
};

/// A potential that a limit group can give.
struct EquipmentLimitTable {
    int limitGroupId = 0;
    std::string limitPassiveSkillId;
    int limitPassiveSkill_MinValue = 0;
    int limitPassiveSkill_MaxValue = 0;
    int limitPassiveSkillPercent = 0; ///< The group's running total, by rising weight.
    int limitPassiveSkillDataRound = 0;
    std::vector<int> listPassiveSkillValuePercents; ///< The chance of each value band or a higher one.
    bool isMarkPercent = false;
    float passiveSkillValueGap = 0; ///< The width of a value band.
};

/// What an item of some grade, rarity and level needs to advance, and what it is worth as material.
struct ItemLevelTable {
    int grade = 0;
    int minGrade = 0;
    int maxLevel = 0;
    int levelExp = 0;
    int materialExp = 0;
    std::string priceType;
    int priceValue = 0;
    int consumeTraningPoint = 0;
};

/// An item level of the level-up screen.
struct EnchantmentTable : ItemLevelTable {
    int enchantmentLevel = 0;
};

/// An item level of the grade-up screen.
struct GradeUpTable : ItemLevelTable {
    int gradeUpItemLevel = 0;
};

/// The price of the last step to a grade.
struct GradeUpFinalCostTable {
    int grade = 0;
    std::string priceType;
    int64_t priceValue = 0;
    int64_t trainingPoint = 0;
};

/// A group of the collection book. Its three lists hold one entry a slot.
struct CollectionTable {
    int collectionGroupId = 0;
    int collectionGrade = 0;
    std::vector<int> liEquipmentIds;
    std::vector<int> liEquipmentGrades;
    std::vector<int> liEquipmentLevels;
    std::string weaponType;
    int gradeCategory = 0;
    int collectionNeedCount = 0;
    std::string collectionPassiveId;
    float collectionPassiveValue = 0;
    int sortingIndex = 0;
    bool isEquipmentLimit = false;
    std::string collectionDesc;
};

} // namespace varnok
