#pragma once

#include <string>
#include <string_view>

#include "engine/view/Node.h"

namespace varnok {

/// Every screen that a button of the lobby, or the guide, leads to.
enum class eLobbyScreen {
    // The buildings.
    Forge,
    ForceCenter,
    BuffCenter,
    MindCenter,
    // The bottom bar.
    BattleEntry,
    NormalStage,
    DailyWeaponStage,
    WantedStage,
    Inventory,
    ForceEquipment,
    BuffEquipment,
    Costume,
    CostumeSet,
    Pet,
    Shop,
    Collection,
    VarnokLegacy,
    // The top bar.
    CharacterStatus,
    Mail,
    StagePass,
    FirstCashReward,
    BeginnerAttendance,
    GameConnectReward,
    VarnokMission,
    TimeReward,
    EventShop,
    // The side menu.
    Setting,
    Book,
    CutScenePreview,
    Coupon,
    Mission,
    Rank,
    MonthlyAttendance,
    SeasonAttendance,
    CoinBag,
};

/// What a screen opens on, for the few that need telling.
struct ScreenSubject {
    int stageId = 0;
    std::string gachaType{}; ///< The forge's boxes.
};

/// Whether the game has that screen. The buttons of one that it lacks stay hidden.
bool HasLobbyScreen(eLobbyScreen screen);

/// Opens it, with no test of its lock. Does nothing for a screen that the game lacks.
void OpenLobbyScreen(eLobbyScreen screen, const ScreenSubject& subject = {});

/// A button that is shown only if the game has the screen behind it.
class ScreenButton : public Button {
public:
    ScreenButton(Widget* widget, std::string_view id, eLobbyScreen screen, Action onClick);

    /// For an icon that comes and goes.
    void SetOffered(bool isOffered) const { SetActive(isOffered && HasLobbyScreen(screen)); }

private:
    eLobbyScreen screen;
};

} // namespace varnok
