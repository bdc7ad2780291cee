/*
 * Applies experience to the player's level, advances the daily stages of weapon styles and fills
 * the stage clear lists. Level costs come from the level chart, whose ids must run from 1 to its
 * row count. Clear flags and times lie in parallel lists, so each method here writes both at the
 * same index.
 */
#include "state/records/ProgressRecords.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "state/StateSlots.h"

namespace varnok {
namespace {

int64_t ExpToLeave(int level) {
    return CDataManager::dicLevelTable.At(level).exp;
}

// Gives the field rather than its value, so that reading and advancing share one table. Null for
// an unknown style.
int StageData::*FindWeaponStage(std::string_view weaponType) {
    static constexpr std::pair<std::string_view, int StageData::*> kWeaponStages[] = {
        {"Sword", &StageData::swordPossibleStage},
        {"Axe", &StageData::axePossibleStage},
        {"Spear", &StageData::spearPossibleStage},
        {"Mace", &StageData::macePossibleStage},
    };
    for (const auto& [name, stage] : kWeaponStages) {
        if (name == weaponType) {
            return stage;
        }
    }
    return nullptr;
}

} // namespace

bool PlayerData::AddExp(int64_t gainedExp) {
    const int oldLevel = level;
    exp = SaturatingAdd(exp, gainedExp);
    // One gain can pass several levels: with costs of 100 and 120, 250 experience at level 1 ends
    // at level 3 with 30 left.
    while (level < CDataManager::dicLevelTable.Count() && exp >= ExpToLeave(level)) {
        exp -= ExpToLeave(level);
        ++level;
    }
    // At the last level the surplus is dropped.
    if (IsMaxLevel()) {
        exp = ExpToLeave(level);
    }
    if (level == oldLevel) {
        return false;
    }
    // Called once per gain, however many levels it passed, and after level and exp have their
    // final values.
    StateSlots::actLevelUp(oldLevel, level);
    return true;
}

bool PlayerData::IsMaxLevel() const {
    return level == CDataManager::dicLevelTable.Count() && exp >= ExpToLeave(level);
}

void StageData::UpdateWeaponStage(std::string_view weaponType) {
    if (const auto stage = FindWeaponStage(weaponType)) {
        ++(this->*stage);
    }
}

int StageData::GetCurrentWeaponStage(std::string_view weaponType) const {
    const auto stage = FindWeaponStage(weaponType);
    return stage ? this->*stage : -1;
}

void StageFirstClearData::AddNormalStage(bool isFirstClear, int clearTime) {
    liIsNormalStageFirstClear.push_back(isFirstClear);
    liNormalStageClearTime.push_back(clearTime);
}

void StageFirstClearData::AddHardStage(bool isFirstClear, int clearTime) {
    liIsHardStageFirstClear.push_back(isFirstClear);
    liHardStageClearTime.push_back(clearTime);
}

void StageFirstClearData::SetNormalStage(int index, bool isFirstClear, int clearTime) {
    // An index outside the list throws here, before either list has changed.
    liIsNormalStageFirstClear.at(index) = isFirstClear;
    liNormalStageClearTime.at(index) = clearTime;
}

void StageFirstClearData::SetHardStage(int index, bool isFirstClear, int clearTime) {
    liIsHardStageFirstClear.at(index) = isFirstClear;
    liHardStageClearTime.at(index) = clearTime;
}

} // namespace varnok
