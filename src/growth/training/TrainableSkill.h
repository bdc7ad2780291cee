#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/TrainingTables.h"
#include "growth/training/SkillKind.h"
#include "state/records/TrainingRecords.h"

namespace varnok {

/// The chart row of the level that a record is at.
const ForceStatTable& GetCurrentRow(const ForceStatData& record);
const BuffStatTable& GetCurrentRow(const BuffStatData& record);

/// What one level of a force or a buff asks for.
struct SkillLevel {
    std::string WeaponPointCoin() const { return weaponType + "Point"; }

    int unlockLevel = 0;
    int steps = 0;
    int64_t stepPrice = 0; ///< Training points.
    float upgradeSeconds = 0;
    std::string upgradeCoin;
    int64_t upgradePrice = 0;
    std::string weaponType{};
    int weaponPoints = 0; ///< On top of the upgrade's price. A buff asks for none.
};

enum class SkillState { Maximum, Locked, ReadyToUpgrade, Training };

/// One of the player's forces or buffs, seen as what the two have in common. It refers to the record: copy it freely.
class TrainableSkill {
public:
    explicit TrainableSkill(ForceStatData& record);
    explicit TrainableSkill(BuffStatData& record);

    /// Those that have both a record and chart rows: forces in the chart's order, buffs in that of the records.
    static std::vector<TrainableSkill> All(eSkillType type);

    SkillLevel CurrentLevel() const;
    int TopLevel() const;
    SkillState State() const;

    /// The string id of its name, which for a buff also names its picture.
    const std::string& TitleId() const;
    const std::string& Name() const;
    /// "Lv. 3", "Lv. 3 → 4" and "Attack +120".
    std::string LevelText() const;
    std::string UpgradeText(bool isForLog = false) const;
    std::string AttackText() const;

    /// Tells the guide of an action on this skill.
    void ReportToGuide(std::string_view missionType, int count) const;

    const SkillKind& kind;
    const int id;
    int& level;
    int& step;
    bool& isActivating;
    DateTime& upgradeEndTime;

    // Exactly one is set.
    ForceStatData* const force = nullptr;
    BuffStatData* const buff = nullptr;
};

} // namespace varnok
