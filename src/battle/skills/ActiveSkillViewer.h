#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// What the force and buff buttons share: a face that is bound or empty, and a cool time that counts down.
class ActiveSkillViewer : public Widget {
public:
    using Widget::Widget;

    /// Whether the battle allows a cast now.
    void SetPossibleSkillState(bool isPossible) { isPossibleSkill = isPossible; }

    /// Makes it ready at once.
    void ResetSkill();

    bool isResetSkillCoolTime() const { return !countdown.IsRunning(); }

    /// Runs when a press, or the auto cast, finds too little mana.
    Action actLackOfMp;

protected:
    void ShowSkill(std::string_view sprite, std::string_view name);
    void ShowEmptySlot();
    void StartCountdown(float seconds);

    Button skillButton{this, "skillButton"};
    bool isPossibleSkill = false;
    float coolTime = 0;

private:
    Routine CoolTimeAsync(float seconds);

    Node activeRoot{this, "activeRoot"};
    Node deactiveRoot{this, "deactiveRoot"};
    Picture skillImage{this, "skillImage"};
    Label nameText{this, "nameText"};
    Node coolTimeRoot{this, "coolTimeRoot"};
    Bar coolTimeFillImage{this, "coolTimeFillImage"};
    Label coolTimeText{this, "coolTimeText"};
    RoutineHandle countdown;
};

} // namespace varnok
