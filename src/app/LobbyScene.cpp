/*
 * Brings the player into the lobby and opens what is due to him in sequence. It first makes sure
 * of a nickname, then sets up the lobby, and then goes through the offline reward, a level-up,
 * newly unlocked pets and the guide's cut scene. A popup that interrupts this sequence resumes it
 * through a callback, which is why the steps are split into UpdateOpenPopupState and its inner
 * part. The former belongs to arriving from the title, the latter to every entry.
 */
#include "app/LobbyScene.h"

#include "app/EntryRewards.h"
#include "base/JsonValueExtention.h"
#include "chat/NicknamePopup.h"
#include "core/CSoundManager.h"
#include "core/ChatSlots.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "lobby/rewards/LevelUpPopup_Lobby.h"
#include "lobby/rewards/OfflineRewardPopup.h"
#include "lobby/shell/GameExitPopup.h"
#include "net/Backend.h"
#include "net/Transport.h"
#include "platform/CCorvexManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "widgets/CutScenePopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

void ShowPromotions() {
    // The news is requested from the banner's close event, so the two are not shown on top of each
    // other.
    CCorvexManager::ShowPromotion(PromotionType::Banner, false, [](PromotionEventType event) {
        if (event == PromotionEventType::Close) {
            CCorvexManager::ShowPromotion(PromotionType::News, false);
        }
    });
}

void CheckGuideCutScene() {
    const int step = CDataManager::userData().guideMissionData.guideMissionNumber;
    // Both are needed: the guide must stand at the configured step, and that step's mission must
    // be complete.
    if (step == CDataManager::GetConst("Unlock_CutScene_PlayGuide") &&
        CGuideMissionManager::Instance().IsCompleteGuideMission()) {
        CutScenePopup::CheckCutScene("CutScene_PlayGuide");
    }
}

} // namespace

bool LobbyScene::OnBackButton() {
    OpenPopup<GameExitPopup>();
    return true;
}

void LobbyScene::OnClickDPSTestScene() {
    // The selection is filled in before the move begins, as the stage scene is entered only from
    // the callback that the move is given.
    BattleSelection::Instance().currentStage = 1;
    BattleSelection::Instance().stageBattleType = eStageBattleType::DPSTestStage;
    CLobbyDirectionManager::Instance().OnIdleToBattleMove(
        [] { CSceneManager::Instance().ChangeScene(eScene::StageScene); });
    CPopupManager::Instance().CloseAllPopups();
    LobbyRefresh::actUiLockPanelOnOff(true);
}

void LobbyScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::None;
    // The hooks are set before any popup of this entry can open, since those popups use them to
    // come back here.
    NicknamePopup::actInitLobby.Set(*this, [this](const std::string&) { InitLobby(); });
    LevelUpPopup_Lobby::actUpdateOpenPopupStateInner.Set(*this, [this] { UpdateOpenPopupStateInner(); });
    CVarnokTitleManager::Instance().CheckEntryLobby();
    // The server is asked only when no name is known yet. If the request fails, the entry stops
    // here, without setting up the lobby, its popups or its music.
    if (CDataManager::nickName().empty() && !GetNickName()) {
        return;
    }
    SetNickName();
    CutScenePopup::CheckCutScene("CutScene_Intro");
    // While the nickname popup is open, its own callback continues with the popups; going on here
    // too would run the sequence twice.
    if (!CPopupManager::Instance().IsOpenPopup<NicknamePopup>()) {
        UpdateOpenPopupState();
    }
    PlaySound(eSound::Main_BGM_Default);
    CCorvexManager::CheckBlacklist();
    CCorvexManager::SetEngagementReady(true);
}

bool LobbyScene::GetNickName() {
    const BackendReturnObject reply = Backend::BMember.GetUserInfo();
    if (!reply.IsSuccess()) {
        if (!reply.IsStandIn()) { // The transport has already told of an answer that never came.
            Backend::Utils.ShowServerErrPopup(reply);
        }
        return false;
    }
    const Json* value = FindReturnValue(reply);
    // A successful reply without a row counts as a player who has no name yet: the name becomes
    // empty, and SetNickName then opens the popup.
    const Json* row = value ? value->Find("row") : nullptr;
    CDataManager::SetNickName(row ? SafeGetString(*row, "nickname") : "");
    return true;
}

void LobbyScene::SetNickName() {
    if (CDataManager::nickName().empty()) {
        // This callback leaves out InitLobby, which the popup reaches through the actInitLobby
        // hook set in OnFirstShown.
        OpenPopup<NicknamePopup>().SetNicknamePopup([this] {
            WelcomeHero();
            UpdateOpenPopupState();
        });
    } else {
        InitLobby();
        WelcomeHero();
    }
}

void LobbyScene::InitLobby() {
    lobbyManager.InitLobby();
}

void LobbyScene::WelcomeHero() {
    CLobbyDirectionManager::Instance().OnStartToIdleMove();
    ChatSlots::actInitChatManager();
}

void LobbyScene::UpdateOpenPopupState() {
    // A return from another scene, such as a battle, skips the offline reward and the promotions.
    if (!CDataManager::isTitleToLobby()) {
        UpdateOpenPopupStateInner();
        return;
    }
    if (const std::optional<double> secondsAway = CheckOfflineReward()) {
        // The rest of the sequence waits for the reward popup's callback. The promotions below do
        // not wait for it.
        OpenPopup<OfflineRewardPopup>().SetOfflineRewardPopup(static_cast<float>(*secondsAway),
                                                              WhileAlive([this] { UpdateOpenPopupStateInner(); }));
    } else {
        UpdateOpenPopupStateInner();
    }
    ShowPromotions();
}

void LobbyScene::UpdateOpenPopupStateInner() {
    // A level-up goes first and ends this pass. Its popup can call this method again through the
    // hook, and the pets are granted then.
    if (LevelUpPopup_Lobby::OpenIfDue()) {
        return;
    }
    std::vector<ContentInfo> liContentInfos;
    for (const PetData& pet : GrantUnlockedPets()) {
        liContentInfos.emplace_back().contentDataBase = pet;
    }
    // With pets to show, the cut scene is handed to their popup as a callback. On a later pass the
    // same pets are already owned, so the list is empty and the cut scene is checked directly.
    if (liContentInfos.empty()) {
        CheckGuideCutScene();
    } else {
        OpenPopup<ContentsGainPopup>().SetContentsProductGain(liContentInfos, {}, CheckGuideCutScene);
    }
}

} // namespace varnok
