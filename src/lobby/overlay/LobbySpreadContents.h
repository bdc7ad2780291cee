/*
 * Declares the menu that folds out over the lobby, with one button for each secondary feature. A
 * press goes to a static handler, which opens a screen directly, enters through an Entrance, or
 * does some work of its own first. Opening and closing merely switch the menu's visibility, so its
 * buttons live on between openings.
 */
#pragma once

#include "engine/view/Widget.h"
#include "lobby/LobbyEntrance.h"

namespace varnok {

// Enough for the reference taken by BindBadges; the source file needs the full type to add badges.
class SpreadTab_Once;

/// The lobby's fold-out menu of secondary features.
class LobbySpreadContents : public Widget {
public:
    using Widget::Widget;

    // Decides at every opening whether the cafe entry is offered.
    void OpenSpreadContents();
    void CloseSpreadContents() { SetActive(false); }

    /// Hands the marks on its entries to the badge of the menu's button.
    void BindBadges(SpreadTab_Once& menuBadge);

    // The handlers are static because they use nothing of the menu, so the buttons below can take
    // them as plain functions.
    static void OnClickCafe();
    static void OnClickSetting() { OpenLobbyScreen(eLobbyScreen::Setting); }
    static void OnClickBook() { Entrance::kBook.Enter(); }
    static void OnClickCutScene() { OpenLobbyScreen(eLobbyScreen::CutScenePreview); }
    static void OnClickCoupon() { Entrance::kCoupon.Enter(); }
    static void OnClickMission() { OpenLobbyScreen(eLobbyScreen::Mission); }
    static void OnClickRank();
    static void OnClickMonthlyAttendance() { OpenLobbyScreen(eLobbyScreen::MonthlyAttendance); }
    static void OnClickNotice();
    static void OnClickCoinBagTab() { OpenLobbyScreen(eLobbyScreen::CoinBag); }
    static void OnClickSeasonAttendance() { OpenLobbyScreen(eLobbyScreen::SeasonAttendance); }

protected:
    // The coupon entry starts hidden, and opening the menu does not show it.
    void OnCreated() override { m_couponButton.SetActive(false); }

private:
    Button naverCafe{this, "naverCafe", OnClickCafe};
    Button noticeButton{this, "noticeButton", OnClickNotice};
    Button m_couponButton{this, "couponButton", OnClickCoupon};
    // A ScreenButton is given its screen as well as its handler. The two must name the same
    // feature: a new entry needs its eLobbyScreen value here and a handler that leads there.
    ScreenButton settingButton{this, "settingButton", eLobbyScreen::Setting, OnClickSetting};
    ScreenButton bookButton{this, "bookButton", eLobbyScreen::Book, OnClickBook};
    ScreenButton cutSceneButton{this, "cutSceneButton", eLobbyScreen::CutScenePreview, OnClickCutScene};
    ScreenButton missionButton{this, "missionButton", eLobbyScreen::Mission, OnClickMission};
    ScreenButton rankButton{this, "rankButton", eLobbyScreen::Rank, OnClickRank};
    ScreenButton monthlyButton{this, "monthlyButton", eLobbyScreen::MonthlyAttendance, OnClickMonthlyAttendance};
    ScreenButton seasonButton{this, "seasonButton", eLobbyScreen::SeasonAttendance, OnClickSeasonAttendance};
    ScreenButton coinBagButton{this, "coinBagButton", eLobbyScreen::CoinBag, OnClickCoinBagTab};
};

} // namespace varnok
