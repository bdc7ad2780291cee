#pragma once

#include "battle/fighters/Player.h"
#include "battle/overlay/BattleStatusPanel.h"
#include "engine/Tween.h"
#include "engine/view/Widget.h"

namespace varnok {

struct UserData;

/// A member's row in the raid's overlay: his place, the costume of his style, and his health and mana; a word when the
/// bird readies one of his forces, and his stats on a panel for developers. A fallen member's row stays, greyed.
class Ui_Raid_PlayerUiViewer : public Widget {
public:
    using Widget::Widget;

    /// The member's live stats, which the panel shows, must outlive the row.
    void SetPlayerUiViewr(const UserData& user, const CharacterStatus& status, std::string_view weaponType,
                          int playerIndex);
    /// Both bars and their texts at once, but the mana's while a change of it runs. A row whose health is gone shows
    /// him fallen.
    void UpdateHpMpState(float hpFillAmout, float mpFillAmout, const std::string& hp, const std::string& mp);
    /// Mana spent: the bar and its count run from the one to the other in a moment, taking over from a change that
    /// still runs.
    void UpdateMpStateDirection(int64_t startMp, int64_t endMp, int64_t maxMp);
    /// One of a few words, which swells a little and goes after a while.
    void UpdateForceResetMent();
    void OnClickTestStatus();

private:
    Picture costumeImage{this, "costumeImage"};
    Label playerOrderText{this, "playerOrderText"};
    Bar hpFillAmountImage{this, "hpFillAmountImage"};
    Label hpText{this, "hpText"};
    Bar mpFillAmountImage{this, "mpFillAmountImage"};
    Label mpText{this, "mpText"};
    Node deadRoot{this, "deadRoot"};
    Node forceResetRoot{this, "forceResetRoot"};
    Label forceResetMentText{this, "forceResetMentText"};
    Button statusButton{this, "statusButton"};
    Child<BattleStatusPanel> statusRoot{this, "statusRoot"};
    const CharacterStatus* characterStatus = nullptr;
    Tween mpFillChange;
    Tween mpCountChange;
};

} // namespace varnok
