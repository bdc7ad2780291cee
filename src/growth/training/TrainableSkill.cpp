/*
 * Puts forces and buffs, which have separate records and charts, behind one type. A TrainableSkill
 * refers to the fields of a player's record, and whether its force pointer is set decides which
 * chart, name table and attack calculation a method uses. The record's level picks the chart row,
 * and State weighs the record's steps and the player's level against that row. Changes made
 * through a skill stay in memory until the caller saves them.
 */
#include "growth/training/TrainableSkill.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stats/Calculator_Attack.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// A chart may have lost its top levels since the record was saved.
template <class Row>
const Row& RowOfLevel(const std::vector<Row>& rows, int level) {
    // Levels count from 1 and rows from 0, so level 3 reads rows[2]. With 5 rows, level 8 is held
    // to 5 and reads rows[4], and a level below 1 reads the first row. The chart must have at
    // least one row, as clamp needs bounds in order.
    return rows[std::clamp<ptrdiff_t>(level, 1, std::ssize(rows)) - 1];
}

} // namespace

const ForceStatTable& GetCurrentRow(const ForceStatData& record) {
    return RowOfLevel(CDataManager::dicForceStatTable.At(record.forceNameId), record.forceLevel);
}

const BuffStatTable& GetCurrentRow(const BuffStatData& record) {
    return RowOfLevel(CDataManager::dicBuffStatTable.At(record.buffNameId), record.buffLevel);
}

// Binds to the record's fields without copying them, apart from the id, so the record must stay in
// place as long as the skill or a copy of it is in use.
TrainableSkill::TrainableSkill(ForceStatData& record)
    : kind(SkillKind::kForce),
      id(record.forceNameId),
      level(record.forceLevel),
      step(record.forceStep),
      isActivating(record.isActivating),
      upgradeEndTime(record.upgradeEndTime),
      force(&record) {}

// Leaves force null, which is what the other methods test to take the buff's side.
TrainableSkill::TrainableSkill(BuffStatData& record)
    : kind(SkillKind::kBuff),
      id(record.buffNameId),
      level(record.buffLevel),
      step(record.buffStep),
      isActivating(record.isActivating),
      upgradeEndTime(record.upgradeEndTime),
      buff(&record) {}

std::vector<TrainableSkill> TrainableSkill::All(eSkillType type) {
    UserData& user = CDataManager::userData();
    // Stays empty for a type that is neither of the two below.
    std::vector<TrainableSkill> skills;
    if (type == eSkillType::ForceActiveSkill) {
        for (const int forceId : CDataManager::dicForceStatTable.Keys()) {
            if (ForceStatData* record = user.dicForceStatDatas.Find(forceId)) {
                skills.emplace_back(*record);
            }
        }
    } else if (type == eSkillType::BuffActiveSkill) {
        // Taken by reference because the skill binds to the record in the user data; a copy made
        // by the loop would be gone by the next turn.
        for (auto& [buffId, record] : user.dicBuffStatDatas) {
            if (CDataManager::dicBuffStatTable.Contains(buffId)) {
                skills.emplace_back(record);
            }
        }
    }
    return skills;
}

// The result is a snapshot: once the level has risen, ask again to get the new row.
SkillLevel TrainableSkill::CurrentLevel() const {
    if (force) {
        const ForceStatTable& row = GetCurrentRow(*force);
        return {.unlockLevel = row.unLockLevel,
                .steps = row.maxTraningCount,
                .stepPrice = row.traningPoint_Value,
                .upgradeSeconds = row.upgradeTime,
                .upgradeCoin = row.upgradePriceType,
                .upgradePrice = row.upgradePriceValue,
                .weaponType = row.weaponType,
                .weaponPoints = row.upgradeWeaponPoint_Value};
    }
    const BuffStatTable& row = GetCurrentRow(*buff);
    // The weapon fields keep their defaults, an empty type and 0 points, and UpgradePrice hides
    // its weapon label on that 0.
    return {.unlockLevel = row.unlockLevel,
            .steps = row.maxTraingCount,
            .stepPrice = row.trainingPoint_Value,
            .upgradeSeconds = row.upgradeTime,
            .upgradeCoin = row.upgradePriceType,
            .upgradePrice = row.upgradePriceValue};
}

// Each level has one row, so a chart of 10 rows ends at level 10.
int TrainableSkill::TopLevel() const {
    return static_cast<int>(force ? CDataManager::dicForceStatTable.At(id).size()
                                  : CDataManager::dicBuffStatTable.At(id).size());
}

// Maximum is tested before the lock, so a finished skill is never shown as locked. On the top
// level with 5 steps asked for, step 5 is Maximum, while step 4 is still Training if the player's
// level suffices. A running timer is not looked at: StartUpgrade leaves the steps as they are, so
// such a skill still reads as ReadyToUpgrade.
SkillState TrainableSkill::State() const {
    const SkillLevel current = CurrentLevel();
    const bool hasAllSteps = step >= current.steps;
    if (hasAllSteps && level >= TopLevel()) {
        return SkillState::Maximum;
    }
    if (CDataManager::userData().playerData.level < current.unlockLevel) {
        return SkillState::Locked;
    }
    return hasAllSteps ? SkillState::ReadyToUpgrade : SkillState::Training;
}

const std::string& TrainableSkill::TitleId() const {
    return force ? CDataManager::dicForceNameTable.At(id).forceName_TitleId
                 : CDataManager::dicBuffNameTable.At(id).buffName_TitleId;
}

const std::string& TrainableSkill::Name() const {
    return CDataManager::GetStrTableLocale(TitleId());
}

std::string TrainableSkill::LevelText() const {
    return Format(CDataManager::GetStrExTableLocale(TextId::SkillLevel), level);
}

std::string TrainableSkill::UpgradeText(bool isForLog) const {
    // Names the level being left and the one after it, so call it before the level is raised.
    return Format(CDataManager::GetStrExTableLocale(TextId::SkillLevelStep, isForLog), level, level + 1);
}

std::string TrainableSkill::AttackText() const {
    const int attack = force ? Calculator_Attack::GetForceStat_One(CDataManager::userData(), *force)
                             : Calculator_Attack::GetBuffStat_One(CDataManager::userData(), *buff);
    return CDataManager::GetStrExTableLocale(TextId::AttackPlus) + std::to_string(attack);
}

void TrainableSkill::ReportToGuide(std::string_view missionType, int count) const {
    CGuideMissionManager& guide = CGuideMissionManager::Instance();
    // If the guide's object is kAnyObject, the report carries that same value in place of the
    // skill's id, so the two agree whichever skill was used.
    const bool isForAnySkill = guide.GetGuideObjectId() == CGuideMissionManager::kAnyObject;
    guide.CheckGuideMission(missionType, isForAnySkill ? CGuideMissionManager::kAnyObject : id, count);
}

} // namespace varnok
