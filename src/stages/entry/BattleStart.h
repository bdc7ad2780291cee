#pragma once

#include <optional>
#include <string_view>

#include "base/eStageBattleType.h"
#include "core/scenes/eScene.h"
#include "engine/Slot.h"

namespace varnok {

/// The stage field, or the raid's own scene.
eScene BattleSceneOf(eStageBattleType type);

/// The way from any tab into its battle, once the tab's own checks have passed.
struct BattleStart {
    /// Selects the stage, closes every popup, and sends the hero off.
    void Run() const;

    /// Lets the lobby's hero run to the gate, and then calls back. While it is empty, the scene changes at once.
    static inline Slot<void(Action onArrived)> actLeaveLobby;
    /// Dresses the lobby's hero in the costume and the weapon that a weapon style wears.
    static inline Slot<void(std::string_view weaponType)> actDressLobbyHero;

    eStageBattleType type;
    int stageId;
    std::string_view guideMission{};
    std::optional<int> guideObjectId{};  ///< What the guide mission is reported with, when not the stage's id.
    int repeatCount = 0;                 ///< For the kinds that are fought in series.
    std::string_view leaderWeaponType{}; ///< The style that the hero leaves in, when not the one in use.
};

} // namespace varnok
