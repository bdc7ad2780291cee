#pragma once

#include "engine/view/Widget.h"
#include "rules/combat/StatModifiers.h"

namespace varnok {

/// Gives a bonus to whoever fights: the hero of a stage, or every member of a raid party.
using AddStatAction = std::function<void(eBuffStatusType statusType, float value)>;

/// The button of a bonus that lasts the whole battle.
class InGameRewardBuff : public Button {
public:
    InGameRewardBuff(Widget* widget, std::string_view id, eBuffStatusType buffType, std::string_view valueName)
        : Button(widget, id), buffType(buffType), valueName(valueName) {}

    /// Lights the button and applies its bonus.
    void SetInGameRewardBuff(const AddStatAction& addStat) const;

private:
    eBuffStatusType buffType;
    std::string_view valueName; ///< A row of the Const chart.
};

/// The three bonuses of every battle, and the bubble that points them out to a new player.
class CRewardBuffManager : public Widget {
public:
    using Widget::Widget;

    /// Once for a battle. The bonuses are never taken back.
    void SetInGameRewardBuffs(const AddStatAction& addStat);

    /// Hits then use the status's `rewardBuffAddAttack` in place of its `attack`.
    bool isActivingAttackPerBuff = false;

private:
    void OnClickBuff();

    std::array<InGameRewardBuff, 3> inGameRewardBuffs{{
        {this, "attackButton", eBuffStatusType::Attack_Up_Per, "Reward_Value_Attack_Up_Per"},
        {this, "attackSpeedButton", eBuffStatusType::Attack_Speed_Mul, "Reward_Value_Attack_Speed_Up_Value"},
        {this, "moveSpeedButton", eBuffStatusType::Move_Speed_Mul, "Reward_Value_Move_Speed_Up_Value"},
    }};
    Node rewardBuffGuide{this, "rewardBuffGuide"};
};

} // namespace varnok
