#pragma once

#include "base/ReservedStringParameter.h"

namespace varnok {

/// The gates of the game's features. Each is also the row of the Const chart that holds its threshold.
struct ContentsUnlockText {
    // Opened by a step of the guide.
    static constexpr const char* Unlock_Lobby_Field = "Unlock_Lobby_Field";
    static constexpr const char* Unlock_Lobby_Smithy = "Unlock_Lobby_Smithy";
    static constexpr const char* Unlock_Lobby_Force = "Unlock_Lobby_Force";
    static constexpr const char* Unlock_Lobby_Buff = "Unlock_Lobby_Buff";
    static constexpr const char* Unlock_Lobby_Mind = "Unlock_Lobby_Mind";
    static constexpr const char* Unlock_Lobby_Costume_Menu = "Unlock_Lobby_Costume_Menu";
    static constexpr const char* Unlock_Lobby_Pet_Menu = "Unlock_Lobby_Pet_Menu";
    static constexpr const char* Unlock_Lobby_Collection = "Unlock_Lobby_Collection";
    static constexpr const char* Unlock_Lobby_Legacy = "Unlock_Lobby_Legacy";
    static constexpr const char* Unlock_Field_DailyStage = "Unlock_Field_DailyStage";
    static constexpr const char* Unlock_Field_WantedStage = "Unlock_Field_WantedStage";
    static constexpr const char* Unlock_CutScene_PlayGuide = "Unlock_CutScene_PlayGuide";
    static constexpr const char* Unlock_CutScene_Mind = "Unlock_CutScene_Mind";
    static constexpr const char* Unlock_CutScene_Force = "Unlock_CutScene_Force";
    static constexpr const char* Unlock_CutScene_Buff = "Unlock_CutScene_Buff";
    static constexpr const char* Unlock_ItemBook = "Unlock_ItemBook";
    static constexpr const char* Unlock_Coupon = "Unlock_Coupon";

    // Opened by a hard stage.
    static constexpr const char* Unlock_Field_RiftStage = "Unlock_Field_RiftStage";

    // Opened by a player level.
    static constexpr const char* Unlock_Level_AutoBattle = "Unlock_Level_AutoBattle";
    static constexpr const char* Unlock_Level_RaidStage = "Unlock_Level_RaidStage";
    static constexpr const char* Unlock_Level_ThiefStage = "Unlock_Level_ThiefStage";
    static constexpr const char* Unlock_Level_RiftHardStage = "Unlock_Level_RiftHardStage";
    static constexpr const char* Unlock_Level_TimeReward = "Unlock_Level_TimeReward";
    static constexpr const char* Unlock_Level_TripStage = "Unlock_Level_TripStage";
    static constexpr const char* Unlock_Level_PrisonStage = "Unlock_Level_PrisonStage";
};

/// Names a gate. `ContentsUnlockKey::Unlock_ItemBook`, like any other text, converts to one.
class ContentsUnlockKey : public ReservedStringParameter, public ContentsUnlockText {
public:
    using Text = ContentsUnlockText;
    using ReservedStringParameter::ReservedStringParameter;
};

} // namespace varnok
