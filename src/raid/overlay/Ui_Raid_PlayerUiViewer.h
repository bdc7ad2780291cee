#pragma once

#include "battle/fighters/Player.h"
#include "engine/view/Widget.h"

namespace varnok {

struct UserData;

/// A member's row in the raid's overlay: his place, the costume of his style, and his health and mana. A fallen
/// member's row stays, greyed.
class Ui_Raid_PlayerUiViewer : public Widget {
public:
    using Widget::Widget;

    void SetPlayerUiViewr(const UserData& user, std::string_view weaponType, int playerIndex);
    /// Redraws only what has changed since the last call.
    void UpdateHpMpState(const CurrentPlayerInfo& info);

private:
    Picture costumeImage{this, "costumeImage"};
    Label playerOrderText{this, "playerOrderText"};
    Bar hpFillAmountImage{this, "hpFillAmountImage"};
    Label hpText{this, "hpText"};
    Bar mpFillAmountImage{this, "mpFillAmountImage"};
    Label mpText{this, "mpText"};
    Node deadRoot{this, "deadRoot"};

    int64_t shownHp = -1;
    int64_t shownMp = -1;
};

} // namespace varnok
