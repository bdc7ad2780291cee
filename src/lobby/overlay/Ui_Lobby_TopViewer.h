#pragma once

#include "engine/view/Widget.h"
#include "lobby/LobbyEntrance.h"
#include "lobby/guide/GuideMission.h"
#include "lobby/overlay/LobbySpreadContents.h"
#include "passes/LobbyPackageIcons.h"

namespace varnok {

/// The lobby's upper band: the player's name and level, the guide, the icons down both sides, and the fold-out menu.
class Ui_Lobby_TopViewer : public Widget {
public:
    using Widget::Widget;

    void SetTopViewer();
    void UpdateTopViewer();
    /// The face of the costume worn on the current style.
    void UpdatePortrait();
    void UpdateGuideMission();
    void UpdateLeftIcons();
    /// The icons of the packages: the first-purchase gift until it is owned, and each package's own icon.
    void SetLobbyPackageIcons();
    /// The packages' icons again when their daily products open at the day's turn.
    void UpdatePackageIcons();

    void OnClickSpreadInfo();
    /// False leaves the key to a popup over the menu.
    bool CloseSpreadInfoByBackButton();

    static void OnClickCharacterStatus() { Entrance::EnterProfile(); }
    static void OnClickMail() { OpenLobbyScreen(eLobbyScreen::Mail); }
    static void OnClickStagePass() { OpenLobbyScreen(eLobbyScreen::StagePass); }
    static void OnClickFirstCashReward() { OpenLobbyScreen(eLobbyScreen::FirstCashReward); }
    static void OnClickBeginnerAttendance() { OpenLobbyScreen(eLobbyScreen::BeginnerAttendance); }
    static void OnClickGameConnectReward() { OpenLobbyScreen(eLobbyScreen::GameConnectReward); }
    static void OnClickVarnokMission() { OpenLobbyScreen(eLobbyScreen::VarnokMission); }
    static void OnClickBeginnerBuff();
    static void OnClickTimeReward();
    static void OnClickEventShopPopup();

    Child<LobbySpreadContents> lobbySpreadContents{this, "lobbySpreadContents"};

protected:
    void OnCreated() override;

private:
    void UpdateRightIcons();

    Picture portraitImage{this, "portraitImage"};
    Label userNickname{this, "userNickname"};
    Label userLevel{this, "userLevel"};
    Bar userExpProgressBar{this, "userExpProgressBar"};
    Label userExpPercent{this, "userExpProgressBar"};
    Child<GuideMission> guideMission{this, "guideMission"};

    Button menuButton{this, "menuButton", [this] { OnClickSpreadInfo(); }};
    Button beginnerBuffIcon{this, "beginnerBuffIcon", OnClickBeginnerBuff};
    ScreenButton profileButton{this, "profileButton", eLobbyScreen::CharacterStatus, OnClickCharacterStatus};
    ScreenButton mailButton{this, "mailButton", eLobbyScreen::Mail, OnClickMail};
    ScreenButton stagePassIcon{this, "stagePassIcon", eLobbyScreen::StagePass, OnClickStagePass};
    ScreenButton firstPurchaseIcon{this, "firstPurchaseIcon", eLobbyScreen::FirstCashReward, OnClickFirstCashReward};
    ScreenButton beginnerAttendanceIcon{this, "beginnerAttendanceIcon", eLobbyScreen::BeginnerAttendance,
                                        OnClickBeginnerAttendance};
    ScreenButton playTimeIcon{this, "playTimeIcon", eLobbyScreen::GameConnectReward, OnClickGameConnectReward};
    ScreenButton varnokMissionIcon{this, "varnokMissionIcon", eLobbyScreen::VarnokMission, OnClickVarnokMission};
    ScreenButton timeRewardIcon{this, "timeRewardIcon", eLobbyScreen::TimeReward, OnClickTimeReward};
    ScreenButton eventShopIcon{this, "eventShopIcon", eLobbyScreen::EventShop, OnClickEventShopPopup};
    Child<LobbyDailyGemPackage> lobbyDailyGemPackage{this, "lobbyDailyGemPackage"};
    std::vector<LobbyPackageIconBase*> lobbyPackageIconBases{&*lobbyDailyGemPackage};

    bool isOpenLobbySpreadContents = false;
};

} // namespace varnok
