#pragma once

#include "engine/view/Widget.h"
#include "lobby/LobbyEntrance.h"
#include "lobby/overlay/TimedUpgradeMark.h"
#include "rules/LobbyRefresh.h"

namespace varnok {

/// The lobby's four buildings. A timed upgrade of a force or a buff is completed by a tap on its building.
class Ui_Lobby_MiddleViewer : public Widget {
public:
    using Widget::Widget;

    void SetMiddleViewer();
    /// Whatever has happened to the upgrade, it is read anew from the player's records.
    void UpdateMiddleViewer(eSkillLevelUpEventType skillLevelUpEventType, eSkillType skillType);
    void SetForceLevelUpgrade() { forceUpgradeMark->Read(eSkillType::ForceActiveSkill); }
    void SetBuffLevelUpgrade() { buffUpgradeMark->Read(eSkillType::BuffActiveSkill); }

    static void OnClickForgeCenter() { Entrance::kForge.Enter(); }
    void OnClickForceCenter();
    void OnClikBuffCenter();
    static void OnClickMindCenter() { Entrance::kMind.Enter(); }

private:
    Picture varnokTitleImage{this, "varnokTitleImage"};
    Child<TimedUpgradeMark> forceUpgradeMark{this, "forceUpgradeMark"};
    Child<TimedUpgradeMark> buffUpgradeMark{this, "buffUpgradeMark"};
    ScreenButton forgeButton{this, "forgeButton", eLobbyScreen::Forge, OnClickForgeCenter};
    Button forceButton{this, "forceButton", [this] { OnClickForceCenter(); }};
    Button buffButton{this, "buffButton", [this] { OnClikBuffCenter(); }};
    Button mindButton{this, "mindButton", OnClickMindCenter};
};

} // namespace varnok
