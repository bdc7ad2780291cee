#pragma once

#include "engine/view/Widget.h"
#include "rules/LobbyRefresh.h"

namespace varnok {

/// The note under a building's plaque: the countdown of its timed upgrade, and then the news that its time is up.
class TimedUpgradeMark : public Widget {
public:
    using Widget::Widget;

    /// Forgets what it showed, and starts again from the player's records.
    void Read(eSkillType skillType);

    /// It counts whole seconds, so this comes up to one second before the stored end.
    bool IsTimeUp() const { return levelUpgradeCompleteRoot.IsActiveSelf(); }

private:
    Routine CountDown(int64_t seconds);

    Node levelUpgradingRoot{this, "levelUpgradingRoot"};
    Node levelUpgradeCompleteRoot{this, "levelUpgradeCompleteRoot"};
    Label upgradeTimeText{this, "upgradeTimeText"};

    RoutineHandle countdown;
};

} // namespace varnok
