/*
 * Loads the charts behind the hero's growth: forces, buffs, minds, levels and battle score rates.
 * Forces and buffs each have two charts, one with a single title per name id and one with any
 * number of stat rows, which are appended to a list under that id. The other charts hold one
 * record per key and go through row.Register. Values are stored as read; no formula or cost is
 * worked out at this point.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

void SetForceStatTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The record has no field for ForceStatTable_Id, so this is the only line that asks for
        // the column. Rows are filed under the force's name id instead, and without this call a
        // chart lacking the row id would go unnoticed here.
        row.Require("ForceStatTable_Id");
        const ForceStatTable forceStat{
            .forceNameId = row.Int("ForceName_Id"),
            .forceGrade = row.Int("Force_Grade"),
            .forceAttribute = row.Text("Force_Attribute"),
            .forceType = row.Text("Force_Type"),
            .weaponType = row.Text("Weapon_Type"),
            .unLockLevel = row.Int("Unlock_Lv"),
            .damagePerTraning = row.Int("Damage_Per_Traning"),
            .maxTraningCount = row.Int("Max_Traning_Count"),
            .traningPoint_Value = row.Int("Traning_Point_Value"),
            .upgradeTime = row.Float("Upgrade_Time"),
            .upgradeWeaponPoint_Value = row.Int("Upgrade_Weapon_Point_Value"),
            .upgradePriceType = row.Text("Upgrade_Price_Type"),
            .upgradePriceValue = row.Long("Upgrade_Price_Value"),
            .passiveSkill_Id = row.Text("Passive_Skill"),
            .passiveSkill_Value = row.Int("Passive_Skill_Value"),
            .passiveSkill_Desc = row.Text("Passive_Skill_Desc"),
            .activeSkill_Id = row.Text("Active_Skill"),
            .activeSkill_Rate = row.Float("Active_Skill_Rate"),
            .activeSkill_Value = row.Float("Active_Skill_Value"),
            .activeSkill_CoolTime = row.Int("Active_Skill_Cooldown"),
            .activeSkill_ConsumeMp = row.Long("Consume_Mp"),
            .activeSkill_Desc = row.Text("Active_Skill_Desc"),
            .activeSkillConcept_Desc = row.Text("Force_Desc"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        // All rows of a force share one list in chart order. Rows with name ids 3, 3 and 5 give
        // two entries under 3 and one under 5. Neither grade nor Sort_Index is used to order the
        // list, so a reader that needs such an order must sort it or rely on the chart.
        CDataManager::dicForceStatTable[forceStat.forceNameId].push_back(forceStat);
    }
}

void SetForceNameTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const ForceNameTable forceName{
            .forceName_TableId = row.Int("ForceNameTable_Id"),
            .forceName_TitleId = row.Text("ForceName_Title"),
        };
        // SetForceStatTable files its rows by ForceName_Id without consulting this registry, so
        // the two charts can be loaded in either order, and a stat row whose id has no title here
        // is stored all the same.
        row.Register(CDataManager::dicForceNameTable, "ForceNameTable_Id", forceName);
    }
}

void SetBuffStatTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        row.Require("BuffStatTable_Id");
        // Buff rates are read as Int, while the active skill rate of a force is a Float. To allow
        // a fraction in a buff column, the field type and the reader call must change together,
        // since braces reject a narrowing conversion from float to int.
        const BuffStatTable buffStat{
            .buffNameId = row.Int("BuffName_Id"),
            .unlockLevel = row.Int("Unlock_Lv"),
            .damagePerTraining = row.Int("Damage_Per_Traning"),
            .maxTraingCount = row.Int("Max_Traning_Count"),
            .trainingPoint_Value = row.Int("Traning_Point_Value"),
            .upgradeTime = row.Float("Upgrade_Time"),
            .upgradePriceType = row.Text("Upgrade_Price_Type"),
            .upgradePriceValue = row.Long("Upgrade_Price_Value"),
            .buffSkill_Id = row.Text("Buff_Skill"),
            .buffSkill_Percent = row.Int("Buff_Skill_Percent"),
            .buffSkill_Rate = row.Int("Buff_Skill_Rate"),
            .buffSkill_DurationTime = row.Int("Buff_Skill_Duration_Time"),
            .buffSkill_CoolTime = row.Int("Buff_Skill_Cooldown"),
            .buffSkill_ConsumeMp = row.Long("Consume_Mp"),
            .buffBackgroundColor = row.Text("Buff_Background_Color"),
            .buffSkill_Desc = row.Text("Buff_Skill_Desc"),
        };
        // Grouped like the force stats: one list per buff name id, with the rows in chart order
        // and BuffStatTable_Id required but not kept.
        CDataManager::dicBuffStatTable[buffStat.buffNameId].push_back(buffStat);
    }
}

void SetBuffNameTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const BuffNameTable buffName{
            .buffName_TableId = row.Int("BuffNameTable_Id"),
            .buffName_TitleId = row.Text("BuffName_Title"),
        };
        row.Register(CDataManager::dicBuffNameTable, "BuffNameTable_Id", buffName);
    }
}

void SetMindTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The three Traning_Count columns are kept as separate coefficients, to be combined by
        // whoever needs the result. Unlock_Mind_Id and its level are stored as plain numbers and
        // not resolved, so a mind may name another one that stands further down in the chart.
        const MindTable mind{
            .mindStatId = row.Int("Mind_Id"),
            .passiveSkill_Id = row.Text("Passive_Skill"),
            .increasePassiveValue = row.Float("Increase_Per_Traning"),
            .dataRound = row.Int("Data_Round"),
            .isPercent = row.Flag("Mark_Percent"),
            .maxTraningCount = row.Int("Max_Traning_Count"),
            .traing_Formula_A = row.Float("Traning_Count_A"),
            .traing_Formula_B = row.Float("Traning_Count_B"),
            .traing_Formula_C = row.Float("Traning_Count_C"),
            .unlockInfluenceMindId = row.Int("Unlock_Mind_Id"),
            .unlockInfluenceMindLevel = row.Int("Unlock_Mind_Level"),
            .mindName_TitleId = row.Text("MindName_Title"),
            .mindName_Desc = row.Text("MindName_Desc"),
        };
        row.Register(CDataManager::dicMindTable, "Mind_Id", mind);
    }
}

void SetLevelTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // Experience and the level-up reward are read as Long, unlike the Int rewards of missions
        // and attendance, so code that copies them into an int could cut off large values.
        const LevelTable level{
            .level_TableId = row.Int("LevelTable_Id"),
            .exp = row.Long("Exp"),
            .levelUpRewardType = row.Text("Reward_Type"),
            .levelUpRewardValue = row.Long("Reward_Value"),
        };
        row.Register(CDataManager::dicLevelTable, "LevelTable_Id", level);
    }
}

void SetBattleScoreTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const BattleScoreTable battleScore{
            .battleScoreRateId = row.Text("BattleScore_Name"),
            .rateValue = row.Double("BattleScore_Value"),
        };
        // The rates are keyed by name, so callers must use the exact text of BattleScore_Name, and
        // renaming a row in the chart also changes the key under which its rate is found.
        row.Register(CDataManager::dicBattleScoreTable, "BattleScore_Name", battleScore);
    }
}

} // namespace varnok::loaders
