#pragma once

#include <string>

#include "base/eStageBattleType.h"
#include "state/WeaponTypes.h"

namespace varnok {

/// What a tap on an item slot means.
enum class eInventoryState { Basic, LevelUpgrade, GradeUpgrade, RandomComposite, SelectComposite, LimitUpgrade };

/// The screen saver's modes.
enum class eBurninPreventionState { None, LightMode, DarkMode };

/// What the player has chosen to fight, and how. It outlives scene changes, is never saved, and ends with a restart.
struct BattleSelection {
    /// The selection of the player who is logged in.
    static BattleSelection& Instance();

    void SetInventoryState(eInventoryState state) { inventoryState = state; }
    void SetAutoBattle(bool isAutoBattle) { isAutoBattleState = isAutoBattle; }

    eStageBattleType stageBattleType = eStageBattleType::NormalStage;
    int currentStage = 1; ///< An id in the chart of its kind.

    // Automatic repeats still to come.
    int dailyStageBattleCount = 0;
    int riftStageBattleCount = 0;
    int raidStageBattleCount = 0;
    int riftHardStageBattleCount = 0;

    bool isAutoBattleState = false;
    eInventoryState inventoryState = eInventoryState::Basic;
    eBurninPreventionState burninPreventionState = eBurninPreventionState::None;
    std::string currentUserWeaponType = kDefaultWeaponType;
};

} // namespace varnok
