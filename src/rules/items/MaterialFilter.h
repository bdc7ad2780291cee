#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/EnumNames.h"

namespace varnok {

struct EquipmentStatTable;
struct UserData;

/// What the player lets the game use items up for.
enum class eMaterialSetting {
    LevelUpgradeSetting,
    GradeUpgradeSetting,
    SellSetting,
    InGameAutoSellSetting,
    GradeUpgradeSetting_Common,
    GradeUpgradeSetting_Rare,
    GradeUpgradeSetting_Epic,
    GradeUpgradeSetting_Hero,
    GradeUpgradeSetting_Legend,
};
VARNOK_ENUM_NAMES(eMaterialSetting, LevelUpgradeSetting, GradeUpgradeSetting, SellSetting, InGameAutoSellSetting,
                  GradeUpgradeSetting_Common, GradeUpgradeSetting_Rare, GradeUpgradeSetting_Epic,
                  GradeUpgradeSetting_Hero, GradeUpgradeSetting_Legend)

/// The rarities and star grades, 1 to 6, that the player has ticked for one purpose. They are kept on the device.
struct MaterialFilter {
    enum class Axis { Rarity, Stars };

    bool IsTicked(Axis axis, int grade) const;
    void SetTicked(Axis axis, int grade, bool isTicked) const;
    bool IsEmpty() const;

    /// An item needs both of its ticks.
    bool Accepts(int minGrade, int grade) const {
        return IsTicked(Axis::Rarity, minGrade) && IsTicked(Axis::Stars, grade);
    }

    eMaterialSetting purpose;
};

/// The panda sells drops on the spot.
bool HasAutoSell(const UserData& user);

/// The gold that the panda gets for a drop; none for one that goes into the bag.
std::optional<int64_t> FindAutoSellPrice(const UserData& user, const EquipmentStatTable& drop);

} // namespace varnok
