/*
 * Runs the fold-out menu's entries and connects their marks to the badge on the menu's button.
 * Some entries are marked until they are first pressed: the press is written to the preferences,
 * and the badges are then evaluated again.
 */
#include "lobby/overlay/LobbySpreadContents.h"

#include "collections/CollectionBadges.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "engine/view/Display.h"
#include "lobby/attendance/AttendanceBadges.h"
#include "platform/CApplicationManager.h"
#include "platform/CCorvexManager.h"
#include "rules/badges/Badges.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {
namespace {} // namespace

void LobbySpreadContents::OpenSpreadContents() {
    SetActive(true);
    naverCafe.SetActive(CApplicationManager::IsKorean());
}

void LobbySpreadContents::BindBadges(SpreadTab_Once& menuBadge) {
    // Makes the callback that a badge uses to switch its mark on or off. The node is found by its
    // id now, and the callback keeps its own Node for later calls.
    const auto show = [this](std::string_view id) { return std::bind_front(&Node::SetActive, Node(this, id)); };
    menuBadge.AddBadge<Mission_Once>(show("missionBadge"));
    menuBadge.AddBadge<Notice_Once>(show("noticeBadge"));
    menuBadge.AddBadge<MonthlyAttendance_Once>(show("monthlyBadge"));
    menuBadge.AddBadge<SeasonAttendance_Once>(show("seasonBadge"));
    menuBadge.AddBadge<Book_Once>(show("bookBadge"));
    menuBadge.AddBadge<Rank_Once>(show("rankBadge"));
    // An entry that is not offered must not light the menu's button, for nothing could put it out.
    if (CApplicationManager::IsKorean()) {
        // The same condition as in OpenSpreadContents; the two must change together, or the entry
        // and its badge would disagree.
        menuBadge.AddBadge<NaverCafe_Once>(show("naverCafeBadge"));
    }
}

void LobbySpreadContents::OnClickCafe() {
    OpenAddress(CDataManager::GetStrDefTableLocale(BuiltinId::CommunityAddress));
    // Stored before the badges are updated, so that the update can already see the press.
    Prefs().SetInt(PreferenceKey::kNaverCafeClick, 1);
    CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces();
}

void LobbySpreadContents::OnClickRank() {
    Prefs().SetInt(PreferenceKey::kRankClick, 1);
    // The badges are updated before the ranking opens over the lobby.
    CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces();
    OpenLobbyScreen(eLobbyScreen::Rank);
}

void LobbySpreadContents::OnClickNotice() {
    Prefs().SetInt(PreferenceKey::kNoticeFirstClick, 1);
    CCorvexManager::ShowPromotion(PromotionType::News, true);
}

} // namespace varnok
