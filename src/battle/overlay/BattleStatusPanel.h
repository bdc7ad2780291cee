#pragma once

#include "rules/stats/CharacterStatus.h"
#include "widgets/StatusInfo.h"

namespace varnok {

/// For developers: the hero's stats as the battle's buffs change them. No button of the game opens it.
class BattleStatusPanel : public Widget {
public:
    using Widget::Widget;

    /// `status` must outlive the panel.
    void Toggle(const CharacterStatus& status);

private:
    Routine Refresh(const CharacterStatus* status);

    Node rowRoot{this, "rowRoot"};
    std::vector<StatusInfo*> statusInfos;
};

} // namespace varnok
