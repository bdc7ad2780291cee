#pragma once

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

private:
    void ShowState(bool isEarned, Color earnedCaptionColor);

    Picture backgroundImage{this, "backgroundImage"};
    Node blueWash{this, "blueWash"};
    Label passiveActivateLevelText{this, "passiveActivateLevelText"};
    Label passiveInfoText{this, "passiveInfoText"};
    Node unLockImageObject{this, "unLockImageObject"};
};

} // namespace varnok
