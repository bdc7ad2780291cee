/*
 * Draws a skill button's bound or empty face and counts its cool time down in ticks. The countdown
 * handle doubles as the ready state: while it runs, isResetSkillCoolTime is false.
 */
#include "battle/skills/ActiveSkillViewer.h"

#include "battle/skills/SkillRules.h"

namespace varnok {

void ActiveSkillViewer::ResetSkill() {
    // CoolTimeAsync calls this while it is still running itself, so the handle is emptied first
    // and the skill counts as ready at once.
    std::exchange(countdown, {}).Stop();
    coolTimeRoot.SetActive(false);
}

void ActiveSkillViewer::ShowSkill(std::string_view sprite, std::string_view name) {
    activeRoot.SetActive(true);
    deactiveRoot.SetActive(false);
    skillImage.SetSprite(sprite);
    nameText.SetText(name);
    ResetSkill();
}

void ActiveSkillViewer::ShowEmptySlot() {
    activeRoot.SetActive(false);
    deactiveRoot.SetActive(true);
}

void ActiveSkillViewer::StartCountdown(float seconds) {
    countdown.Stop();
    coolTimeRoot.SetActive(true);
    countdown = Start(CoolTimeAsync(seconds));
}

Routine ActiveSkillViewer::CoolTimeAsync(float seconds) {
    const int ticks = GetSkillTicks(seconds);
    // With 50 ticks the bar goes from 1 down to 0.02 before the reset.
    for (int left = ticks; left > 0; --left) {
        coolTimeText.SetText(GetCoolTimeString(static_cast<float>(left) * kSkillTickSeconds));
        coolTimeFillImage.SetFill(static_cast<float>(left) / static_cast<float>(ticks));
        co_await Seconds(kSkillTickSeconds);
    }
    ResetSkill();
}

} // namespace varnok
