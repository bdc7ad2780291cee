#pragma once

#include "rules/stats/CharacterStatus.h"
#include "widgets/StatusInfo.h"

namespace varnok {

/// A fighter's stats as the battle's buffs change them, named in the player's language. The stage's is for developers
/// and has no button; a raid member's row has one, and its panel adds the two upgrade criticals.
class BattleStatusPanel : public Widget {
public:
    static constexpr size_t kStageRows = 18;
    static constexpr size_t kRaidRows = 20;

    using Widget::Widget;

    /// `status` must outlive the panel.
    void Toggle(const CharacterStatus& status, size_t rowCount = kStageRows);

private:
    Routine Refresh(const CharacterStatus* status);

    Node rowRoot{this, "rowRoot"};
    std::vector<StatusInfo*> statusInfos;
    RoutineHandle refresh;
};

} // namespace varnok
