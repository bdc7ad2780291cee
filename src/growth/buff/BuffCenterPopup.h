#pragma once

#include "growth/training/SkillCenterPopup.h"

namespace varnok {

/// One buff in the training list.
class BuffStatInfo : public SkillRow {
public:
    using SkillRow::SkillRow;
};

/// The buff training screen.
class BuffCenterPopup : public SkillCenterPopup {
public:
    explicit BuffCenterPopup(const WidgetSource& source) : SkillCenterPopup(source, SkillKind::kBuff) {}

    void SetBuffCenterPopup() { SpawnRows<BuffStatInfo>(); }
};

} // namespace varnok
