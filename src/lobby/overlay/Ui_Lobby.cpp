/*
 * Ties the lobby's viewers together and keeps their locks, guide fingers, coins and badges up to
 * date. OnCreated collects the locks and fingers from the viewers into two lists, and InitLobby
 * then fills the refresh slots through which the rest of the game reaches this screen. Both lists
 * are worked through by CheckContentsUnlock, which reads the current guide step, sets the locks by
 * it and moves the pointing finger.
 */
#include "lobby/overlay/Ui_Lobby.h"

#include "collections/CollectionBadges.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "passes/FreeGem.h"
#include "rules/CGameUtils.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using Key = ContentsUnlockKey;

constexpr Vec2 kGone{0, 0};
constexpr Vec2 kFullSize{1, 1};
constexpr Vec2 kOvershoot{1.3f, 1.3f};
constexpr float kOvershootSeconds = 0.05f;
constexpr float kSwellSeconds = 0.15f;

// The costume and pet menus never show a lock, and neither does the field during step 1. From step
// 2 on the field follows the general unlock rule like the remaining keys.
bool ShowsLock(std::string_view key, int step) {
    if (key == Key::Unlock_Lobby_Costume_Menu || key == Key::Unlock_Lobby_Pet_Menu) {
        return false;
    }
    const bool isFirstBattle = key == Key::Unlock_Lobby_Field && step == 1;
    return !isFirstBattle && !CGameUtils::IsPossibleUnlockContents(std::string(key), false);
}

/// At rest and at full size, whatever it was doing.
void ShowFinger(GuideFingers& finger, bool isShown) {
    // Stopped first, or a hop still running would go on changing the scale that is set next.
    tween::Kill(finger.Root());
    finger.Root().SetScale(kFullSize);
    finger.SetActive(isShown);
}

} // namespace

void Ui_Lobby::OnCreated() {
    BindLocks();
    BindFingers();
    // The portrait follows the hero as soon as he wears another costume or takes up another style.
    directionManager.costumeChanged.Add(*this, [this] { topViewer->UpdatePortrait(); });
    CContentUpdateStateManager::Instance().AddBadge<Collection_Once>(
        std::bind_front(&Node::SetActive, Node(&*bottomViewer, "collectionBadge")));
    CContentUpdateStateManager::Instance().AddBadge<ShopFreeGem_Once>(
        std::bind_front(&Node::SetActive, Node(&*bottomViewer, "shopFreeGemBadge")));
}

void Ui_Lobby::BindLocks() {
    const auto bind = [this](std::string_view key, Widget& holder, std::string_view id) {
        // What is kept is the address of the lock widget, not of the Child, which is gone after
        // this line.
        contentsLocks.push_back({key, &*Child<ContentsLock>(&holder, id)});
    };
    bind(Key::Unlock_Lobby_Smithy, *middleViewer, "forgeLock");
    bind(Key::Unlock_Lobby_Force, *middleViewer, "forceLock");
    bind(Key::Unlock_Lobby_Buff, *middleViewer, "buffLock");
    bind(Key::Unlock_Lobby_Mind, *middleViewer, "mindLock");
    // Bound although ShowsLock never locks it, so that CheckContentsUnlock actively clears the
    // lock. The same holds for the pet menu.
    bind(Key::Unlock_Lobby_Costume_Menu, *bottomViewer, "costumeLock");
    bind(Key::Unlock_Lobby_Pet_Menu, *bottomViewer, "petLock");
    bind(Key::Unlock_Lobby_Field, *bottomViewer, "battleLock");
    bind(Key::Unlock_ItemBook, *topViewer->lobbySpreadContents, "bookLock");
    bind(Key::Unlock_Coupon, *topViewer->lobbySpreadContents, "couponLock");
    bind(Key::Unlock_Lobby_Collection, *bottomViewer, "collectionLock");
    bind(Key::Unlock_Lobby_Legacy, *bottomViewer, "legacyLock");
}

void Ui_Lobby::BindFingers() {
    const auto bind = [this](std::string_view target, Widget& holder, std::string_view id) {
        GuideFingers& finger = *Child<GuideFingers>(&holder, id);
        // The key is compared with guideInconTarget of the guide step, so the names bound below
        // must be spelled as in the guide table. They are all different, so at most one of these
        // fingers is shown at a time.
        finger.guidIconTargetKey = target;
        guideFingers.push_back(&finger);
    };
    bind("Profile", *topViewer, "profileFinger");
    bind("Smithy", *middleViewer, "forgeFinger");
    bind("Force", *middleViewer, "forceFinger");
    bind("Buff", *middleViewer, "buffFinger");
    bind("Mind", *middleViewer, "mindFinger");
    bind("Field", *bottomViewer, "battleFinger");
    bind("Equipment_Menu", *bottomViewer, "equipmentTabFinger");
    bind("Force_Menu", *bottomViewer, "forceTabFinger");
    bind("Buff_Menu", *bottomViewer, "buffTabFinger");
    bind("Costume_Menu", *bottomViewer, "costumeTabFinger");
    bind("Pet_Menu", *bottomViewer, "petTabFinger");
    bind("Collection_Menu", *bottomViewer, "collectionTabFinger");
    bind("Legacy_Menu", *bottomViewer, "legacyTabFinger");
}

void Ui_Lobby::InitLobby() {
    overlayRoot.SetActive(true);
    // Filled before the first updates, so that a refresh asked for during them already finds its
    // slot.
    FillSlots();
    UpdateGameBasicCoins();
    // False because no guide step was just completed, so the finger appears in place without a
    // hop.
    CheckContentsUnlock(false);
    topViewer->SetTopViewer();
    middleViewer->SetMiddleViewer();
}

void Ui_Lobby::FillSlots() {
    LobbyRefresh::actUpdateLobbyInfo.Set(*this, std::bind_front(&Ui_Lobby::UpdateLobbyInfo, this));
    LobbyRefresh::actUpdateLobbyLevelUpState.Set(*this, std::bind_front(&Ui_Lobby::UpdateLobbyLevelUpState, this));
    LobbyRefresh::actUiLockPanelOnOff.Set(*this, std::bind_front(&Ui_Lobby::SetUiLockPanelOnOff, this));
    LobbyRefresh::actCheckContentsUnlock.Set(*this, std::bind_front(&Ui_Lobby::CheckContentsUnlock, this));
    CPopupManager::actUpdateGameBasicCoins.Set(*this, std::bind_front(&Ui_Lobby::UpdateGameBasicCoins, this));
    StateSlots::actItemBookFirstGain.Set(
        *this, [] { CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(); });
}

void Ui_Lobby::UpdateGameBasicCoins() {
    gameBasicCoins->UpdateGameBasicCoins(false, false, false, false);
}

void Ui_Lobby::UpdateLobbyInfo() {
    topViewer->UpdateTopViewer();
}

void Ui_Lobby::UpdateLobbyLevelUpState(eSkillLevelUpEventType skillLevelUpEventType, eSkillType skillType) {
    // A level-up changes the top viewer as well, so it is updated along with the buildings.
    topViewer->UpdateTopViewer();
    middleViewer->UpdateMiddleViewer(skillLevelUpEventType, skillType);
}

void Ui_Lobby::SetUiLockPanelOnOff(bool isOn) {
    uiLockPanel.SetActive(isOn);
}

void Ui_Lobby::CheckContentsUnlock(bool isAfterCompleteClick) {
    const GuideMissionTable* step = CGuideMissionManager::Instance().GetCurrentGuideMissionTable();
    // Without a current step the locks and fingers stay as they are.
    if (!step) {
        return;
    }
    for (const auto& [key, contentsLock] : contentsLocks) {
        contentsLock->SetContsLock(ShowsLock(key, step->sortingIndex));
    }
    // From the closing step on the locks are still kept up to date, but the guide no longer points
    // at its targets.
    if (step->sortingIndex >= CDataManager::GetConst(GuideMission::kCloseStepKey)) {
        ShowFinger(*completeGuideFingers, false);
    } else {
        UpdateGuideFingers(*step, isAfterCompleteClick);
    }
}

void Ui_Lobby::UpdateGuideFingers(const GuideMissionTable& step, bool isAfterCompleteClick) {
    const bool isComplete = CGuideMissionManager::Instance().IsCompleteGuideMission();
    // While the finished step waits to be collected, the completion finger is the one shown and
    // the target fingers are hidden.
    ShowFinger(*completeGuideFingers, isComplete);
    for (GuideFingers* finger : guideFingers) {
        const bool isAskedFor = !isComplete && finger->guidIconTargetKey == step.guideInconTarget;
        // Must come before HopTo: it ends an earlier hop and restores the full size, and HopTo
        // then sets its own starting scale.
        ShowFinger(*finger, isAskedFor);
        if (isAskedFor && isAfterCompleteClick) {
            HopTo(*finger);
        }
    }
}

void Ui_Lobby::HopTo(GuideFingers& finger) {
    Node from = completeGuideFingers->Root();
    // Shown again for its exit, as UpdateGuideFingers has just hidden it for a step that is not
    // complete.
    completeGuideFingers->SetActive(true);
    // The old finger swells to 1.3 in 0.05 seconds, shrinks to nothing in 0.15, and is then
    // hidden.
    tween::Scale(*this, from, kOvershoot, kOvershootSeconds)
        .Then(tween::Scale(*this, from, kGone, kSwellSeconds))
        .OnComplete([this] { completeGuideFingers->SetActive(false); });

    Node to = finger.Root();
    // Set to nothing at once, since the finger is already active and would otherwise be seen
    // during the delay.
    to.SetScale(kGone);
    tween::Scale(*this, to, kOvershoot, kSwellSeconds)
        .SetDelay(kOvershootSeconds + kSwellSeconds)
        .Then(tween::Scale(*this, to, kFullSize, kOvershootSeconds));
}

} // namespace varnok
