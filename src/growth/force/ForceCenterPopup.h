#pragma once

#include "growth/force/ForceFilter.h"
#include "growth/training/SkillCenterPopup.h"

namespace varnok {

/// The force training screen.
class ForceCenterPopup : public SkillCenterPopup {
public:
    explicit ForceCenterPopup(const WidgetSource& source) : SkillCenterPopup(source, SkillKind::kForce) {}

    void SetForceCenterPopup();

    /// Always shows the weapon points, whatever is asked.
    void UpdateGameBasicCoins(bool, bool, bool, bool) override;

private:
    void ApplyFilter();

    Child<ForceFilter> forceFilter{this, "forceFilter"};
};

} // namespace varnok
