#pragma once

#include "engine/view/Widget.h"
#include "growth/training/TrainableSkill.h"

namespace varnok {

/// The framed picture of a buff, or of a force with its element and its weapon.
class SkillIcon : public Widget {
public:
    using Widget::Widget;

    void SetSkill(const TrainableSkill& skill) const;

private:
    Picture frameImage{this, "frameImage"};
    Picture skillImage{this, "skillImage"};
    Picture attributeImage{this, "attributeImage"};
    Picture weaponTypeImage{this, "weaponTypeImage"};
};

/// Writes a skill's name, a force's in the colour of its grade.
void ShowSkillName(const Label& label, const TrainableSkill& skill);

} // namespace varnok
