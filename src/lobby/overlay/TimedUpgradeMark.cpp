/*
 * Shows a running upgrade's countdown and switches to the completion note at its end. Read stops
 * the old count before it looks for an upgrade, and without one both notes stay hidden.
 */
#include "lobby/overlay/TimedUpgradeMark.h"

#include "core/define/Numbers.h"
#include "growth/training/TimedUpgrade.h"

namespace varnok {

void TimedUpgradeMark::Read(eSkillType skillType) {
    countdown.Stop();
    const std::optional<TrainableSkill> upgrade = FindRunningUpgrade(skillType);
    levelUpgradingRoot.SetActive(upgrade.has_value());
    levelUpgradeCompleteRoot.SetActive(false);
    if (upgrade) {
        countdown = Start(CountDown(static_cast<int64_t>(GetRemainingSeconds(*upgrade))));
    }
}

Routine TimedUpgradeMark::CountDown(int64_t seconds) {
    // 90.7 seconds left arrive here as 90. Below one second the loop is skipped and the completion
    // note shows at once.
    for (; seconds >= 1; --seconds) {
        upgradeTimeText.SetText(Define::GetClockTimeString_WithHour(static_cast<double>(seconds)));
        co_await Seconds(1);
    }
    levelUpgradingRoot.SetActive(false);
    levelUpgradeCompleteRoot.SetActive(true);
}

} // namespace varnok
