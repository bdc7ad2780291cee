#pragma once

#include "engine/Singleton.h"
#include "engine/Slot.h"
#include "engine/Tween.h"
#include "engine/view/Node.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {

/// Stages the lobby's hero, and is the one door through which a screen changes his looks. It ends with the lobby.
class CLobbyDirectionManager : public Object, public Singleton<CLobbyDirectionManager> {
public:
    /// `field` is as high as the plain canvas, and centred on it. The hero waits beyond its left edge.
    explicit CLobbyDirectionManager(const Node& field);

    void OnStartToIdleMove();
    /// Replaces any walk under way, whose end then never comes.
    void OnIdleToBattleMove(Action action);

    void UpdateWeaponAppearance(std::string_view weaponType, bool isPreviewMode);
    void UpdateCostumeAppearance(std::string_view weaponType);
    void UpdateVarnokTitleAppearance();
    void PrevealCostumeUi(const CostumeData& costumeData, std::string_view weaponType);

    const Player_Ui& LobbyPlayer() const { return lobbyPlayer; }

    /// After the hero has been dressed again, for what else in the lobby shows his face.
    Signal<> costumeChanged;

protected:
    void OnCreated() override;

private:
    void WalkTo(float x, Action onArrived);

    World& world;
    Player_Ui& lobbyPlayer;
    Tween walk;
    /// His title shows only while he stands.
    Tween titleFade;
};

} // namespace varnok
