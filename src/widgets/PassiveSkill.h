#pragma once

#include <string_view>

#include "engine/view/Widget.h"

namespace varnok {

struct EquipmentStatTable;
struct ForceStatTable;
struct ItemSetPassiveParts;

/// One passive bonus, lit once it is earned: a step of an item set, or a level of a force.
class PassiveSkill : public Widget {
public:
    using Widget::Widget;

    /// `itemSetIndex` is the step, which `currentSetCount` worn pieces may or may not reach.
    void SetItemSetPassiveSkill(const EquipmentStatTable& row, int currentSetCount, int itemSetIndex,
                                const ItemSetPassiveParts& parts, bool isBlueType);

    /// `levelIndex` counts from 0. A row without a passive changes nothing.
    void SetForcePassiveSkill(int currentForceLevel, const ForceStatTable& row, int levelIndex);

protected:
    void ShowState(bool isEarned, Color earnedCaptionColor);

    Picture backgroundImage{this, "backgroundImage"};
    Node blueWash{this, "blueWash"};
    Label passiveActivateLevelText{this, "passiveActivateLevelText"};
    Label passiveInfoText{this, "passiveInfoText"};
    Node unLockImageObject{this, "unLockImageObject"};
};

/// One potential of an item as its panel shows it: what the slot grants, or that it is not open yet.
class LimitUpgradePassiveInfo : public PassiveSkill {
public:
    using PassiveSkill::PassiveSkill;

    /// `limitUpIndex` is the slot, 0 to 2; another index keeps the caption. `isBlueType` is not used.
    void SetLimitUpgradePassiveSkillInfo(bool isOpendPassive, int limitUpIndex, std::string_view passiveType,
                                         float passiveValue, bool isBlueType);
};

} // namespace varnok
