/*
 * Fills the lobby's upper band from the player's data and answers taps on its icons and fold-out
 * menu. OnCreated hooks the badges to the badge manager; SetTopViewer then subscribes to the
 * lobby's refresh actions and draws everything once. Later refreshes redraw only their own part:
 * the guide, the left icons or the package icons. The menu's open state lives in one flag, which
 * the menu button and the back button both change through OnClickSpreadInfo.
 */
#include "lobby/overlay/Ui_Lobby_TopViewer.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/overlay/BattleCaptions.h"
#include "collections/CollectionBadges.h"
#include "core/define/Names.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/attendance/AttendanceBadges.h"
#include "lobby/mail/MailUpdate_Period.h"
#include "lobby/rewards/GameConnectRewardPopup.h"
#include "passes/PassPopup.h"
#include "platform/CApplicationManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/define/Formulas.h"
#include "rules/products/CPIDManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The level itself is excluded: the buff icon shows at 44 and is gone at 45.
constexpr int kBeginnerBelowLevel = 45;
constexpr int kLastBeginnerDayIndex = 6;

float ExpRatio(const PlayerData& player) {
    // A level whose table row asks for no experience gives an empty bar instead of a division by
    // zero.
    const int64_t needed = CDataManager::dicLevelTable.At(player.level).exp;
    return needed == 0 ? 0 : static_cast<float>(player.exp) / static_cast<float>(needed);
}

/// Rounded down, so that only a full bar reads 100%.
std::string ExpPercentText(float ratio) {
    // P2 rounds to two decimals of a percent, so half of the last digit is taken off first. A
    // ratio of 0.99996 would read 100.00%; less 0.00005 it is 0.99991 and reads 99.99%. A ratio of
    // exactly 1 skips this, and the floor at 0 keeps a tiny ratio from turning negative.
    constexpr float kHalfOfLastDigit = 0.00005f;
    return Format("{0:P2}", ratio == 1 ? ratio : std::max(0.0f, ratio - kHalfOfLastDigit));
}

} // namespace

void Ui_Lobby_TopViewer::OnCreated() {
    // The callback carries its own Node handle and leaves only the on or off state to be filled
    // in, so the badge manager can switch the node without knowing this viewer. The badges below
    // are bound the same way.
    const auto showMenuBadge = std::bind_front(&Node::SetActive, Node(this, "menuBadge"));
    lobbySpreadContents->BindBadges(CContentUpdateStateManager::Instance().AddSpreadTab(showMenuBadge));
    CContentUpdateStateManager& badges = CContentUpdateStateManager::Instance();
    badges.AddBadge<MailUpdate_Period>(std::bind_front(&Node::SetActive, Node(this, "mailBadge")));
    badges.AddBadge<GameConnectReward_Once>(std::bind_front(&Node::SetActive, Node(this, "playTimeBadge")));
    badges.AddBadge<BeginnerAttendance_Once>(std::bind_front(&Node::SetActive, Node(this, "beginnerAttendanceBadge")));
    badges.AddBadge<VarnokMission_Once>(std::bind_front(&Node::SetActive, Node(this, "varnokMissionBadge")));
    badges.AddBadge<StagePassUpdate_Once>(std::bind_front(&Node::SetActive, Node(this, "stagePassBadge")));
}

void Ui_Lobby_TopViewer::SetTopViewer() {
    LobbyRefresh::actUpdateGuideMission.Set(*this, [this] { UpdateGuideMission(); });
    LobbyRefresh::actUpdateLobbyLeftIcons.Set(*this, [this] { UpdateLeftIcons(); });
    LobbyRefresh::actUpdateLobbyPackageIcons.Set(*this, [this] { UpdatePackageIcons(); });
    userNickname.SetText(CDataManager::nickName());
    guideMission->SetGuideMission(true);
    UpdateTopViewer();
    UpdateLeftIcons();
    UpdateRightIcons();
}

void Ui_Lobby_TopViewer::UpdateTopViewer() {
    const PlayerData& player = CDataManager::userData().playerData;
    const float ratio = ExpRatio(player);
    UpdatePortrait();
    userLevel.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), player.level));
    userExpProgressBar.SetFill(ratio);
    userExpPercent.SetText(ExpPercentText(ratio));
    SetLobbyPackageIcons();
}

void Ui_Lobby_TopViewer::UpdatePortrait() {
    portraitImage.SetSprite(GetHeroPortraitSprite());
}

void Ui_Lobby_TopViewer::SetLobbyPackageIcons() {
    // The gift's icon depends on the reward being owned, so it is redrawn here along with the
    // packages on each UpdateTopViewer.
    firstPurchaseIcon.SetOffered(!CPIDManager::IsGetFirstPurchaseReward());
    for (LobbyPackageIconBase* icon : lobbyPackageIconBases) {
        icon->SetLobbyPacakge();
    }
}

void Ui_Lobby_TopViewer::UpdatePackageIcons() {
    for (LobbyPackageIconBase* icon : lobbyPackageIconBases) {
        icon->UpdateLobbyDailyGemPackage();
    }
}

void Ui_Lobby_TopViewer::UpdateGuideMission() {
    // A guide that is switched off is left alone; a refresh does not bring it back.
    if (guideMission->IsActiveSelf()) {
        guideMission->UpdateGuideMission(false);
    }
}

void Ui_Lobby_TopViewer::UpdateLeftIcons() {
    const UserData& userData = CDataManager::userData();
    const auto& calendar = userData.beginnerAttendanceData;
    // The calendar stays until its last day is both reached and received: at dayIndex 6 the icon
    // still shows while isReceive is false, and goes once it is true.
    beginnerAttendanceIcon.SetOffered(calendar.dayIndex < kLastBeginnerDayIndex || !calendar.isReceive);
    beginnerBuffIcon.SetActive(userData.playerData.level < kBeginnerBelowLevel);
    // The mission number is compared with the table's size: with 10 rows, 9 still shows the icon
    // and 10 hides it.
    varnokMissionIcon.SetOffered(userData.guideMissionData.varnokMissionNumber <
                                 std::ssize(CDataManager::liVarnokMissionTable));
}

void Ui_Lobby_TopViewer::UpdateRightIcons() {
    eventShopIcon.SetOffered(CPIDManager::IsPeriodOpenEventShop(""));
}

void Ui_Lobby_TopViewer::OnClickSpreadInfo() {
    CApplicationManager& application = CApplicationManager::Instance();
    // The flag flips first, and the rest follows its new value. The back button listener is added
    // on opening and removed on closing, so the two branches must stay paired.
    isOpenLobbySpreadContents = !isOpenLobbySpreadContents;
    menuButton.SetSelected(isOpenLobbySpreadContents);
    if (isOpenLobbySpreadContents) {
        lobbySpreadContents->OpenSpreadContents();
        using Handler = CApplicationManager::BackButtonHandler;
        application.AddBackButtonListener(*this, Handler::Of<&Ui_Lobby_TopViewer::CloseSpreadInfoByBackButton>(*this),
                                          true);
    } else {
        lobbySpreadContents->CloseSpreadContents();
        application.RemoveBackButtonListener(*this);
    }
}

bool Ui_Lobby_TopViewer::CloseSpreadInfoByBackButton() {
    // Returning false passes the key on, either because a popup lies over the menu or because the
    // menu is already closed.
    if (CPopupManager::Instance().isOpenPopup() || !isOpenLobbySpreadContents) {
        return false;
    }
    // The menu is known to be open here, so the toggle takes its closing branch, which also
    // removes this listener.
    OnClickSpreadInfo();
    return true;
}

void Ui_Lobby_TopViewer::OnClickBeginnerBuff() {
    // The rates that a stage pays, the everyday blessing included, as the battle's own boost icons show them.
    const UserData& user = CDataManager::userData();
    // The text's places are filled in this order: experience rate, gold rate, training point rate.
    const std::string text =
        Format(CDataManager::GetStrExTableLocale(TextId::BeginnerBoost), Define::GetBeginnerEXPRate(user),
               CPIDManager::GetValueCoinPackUnLimit(user, eCoinType::Gold),
               CPIDManager::GetValueCoinPackUnLimit(user, eCoinType::TrainingPoint));
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(Define::GetSlashDownString(text), {}, {}, true);
}

void Ui_Lobby_TopViewer::OnClickTimeReward() {
    const int openingLevel = CDataManager::GetConst(ContentsUnlockKey::Unlock_Level_TimeReward);
    // The opening level itself is enough. Below it, the toast names the level that is needed.
    if (CDataManager::userData().playerData.level >= openingLevel) {
        OpenLobbyScreen(eLobbyScreen::TimeReward);
    } else {
        ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::TimeRewardLocked), openingLevel));
    }
}

void Ui_Lobby_TopViewer::OnClickEventShopPopup() {
    // Asked again on the tap, since the icon was drawn when the lobby was set up and the event's
    // period may have ended since.
    if (CPIDManager::IsPeriodOpenEventShop("")) {
        OpenLobbyScreen(eLobbyScreen::EventShop);
    } else {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NoEvent));
    }
}

} // namespace varnok
