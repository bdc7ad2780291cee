#pragma once

#include <string>

#include "growth/training/SkillIcon.h"

namespace varnok {

/// What a force's active skill does at that level, and the mana that it takes.
std::string GetActiveSkillText(const ForceStatTable& row);
std::string GetConsumeMpText(const ForceStatTable& row);

/// All about one force: its grade, its lore, its active skill and the passives of its levels.
class ForceDetails : public Widget {
public:
    using Widget::Widget;

    void SetForce(ForceStatData& record, bool isCompact);

private:
    void ListPassives(const ForceStatData& record, bool isCompact);

    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label nameText{this, "nameText"};
    Label gradeNameText{this, "gradeNameText"};
    Label levelText{this, "levelText"};
    Label attackText{this, "attackText"};
    Label conceptText{this, "conceptText"};
    Label activeSkillText{this, "activeSkillText"};
    Label consumeMpText{this, "consumeMpText"};
    List passiveGridRoot{this, "passiveGridRoot"};
};

} // namespace varnok
