/*
 * Links and unlinks sign-in providers, signs the player out and deletes the account, with the
 * outcome of each SDK request arriving later in a callback. The queries read the shared
 * m_playerInfo, which successful link and unlink answers replace through StoreAnsweredPlayer and
 * which signing out clears. Unlinking the last provider and deleting the account pass through
 * confirmation popups first. A caller's own callback runs only after a success, so callers must
 * not wait for it as a sign that the request has ended.
 */
#include "base/Text.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "net/ZRNetManager.h"
#include "platform/CCorvexManager.h"
#include "platform/ReconfirmDeleteAccountPopup.h"
#include "rules/preferences/GameCache.h"

namespace varnok {
namespace {

// SelectLocaleString takes the texts by position: Korean, simplified Chinese, traditional Chinese,
// English. A swapped pair would compile and show the wrong language.
std::string LastLinkQuestion() {
    return CDataManager::SelectLocaleString(
        "마지막 계정 연동을 해제할 경우 게스트 상태로 전환됩니다. 게스트로 전환될 경우 디바이스를 초기화하거나 게임 "
        "재설치 시 게임 데이터가 삭제됩니다.\r\n계정 연동 해제를 계속 진행하시겠습니까?",
        "解除最后一个账号关联时，将转换为游客状态。转换为游客状态后，重置设备或重装游戏时，游戏数据将被删除。"
        "确定要继续解除关联吗？",
        "解除最後一個綁定的帳號時，將會切換為訪客帳號。使用訪客帳號時，若重置裝置或重新安裝遊戲，將會刪除遊戲數據。"
        "\r\n確定要繼續解除帳號綁定？",
        "If you unsync the last account, you will be transferred to a guest account. Once you become a guest, your "
        "game data will be deleted when you reset the device or reinstall the game.\r\nAre you sure you want to "
        "proceed with account unsync?");
}

std::string BecameGuestNotice() {
    return CDataManager::SelectLocaleString(
        "게스트 상태로 전환되었습니다.\r\n계정 연동을 하시면 게임 데이터를 안전하게 지킬 수 있습니다.",
        "已转换为游客状态。\r\n关联账号时，有助于保护游戏数据。",
        "已切換為訪客帳號。\r\n請綁定帳號，保護您的遊戲數據。",
        "You’ve been transferred to a guest account.\r\nBy synchronizing your account, you can secure your game data.");
}

void RestartGame() {
    CSceneManager::Instance().RestartGame();
}

// Last step of a deletion. The player is told through a popup whose action restarts the game, so
// the flags for the next sign-in have to be set before it opens.
void OnAccountDeleted(const SdkAnswer<>& /*signOut*/) {
    CCorvexManager::IsAutoSignIn = false;
    CCorvexManager::NeedShowSignIn = true;
    // Clearing the player returns early in SetPlayerInfo, before the line that resets
    // NeedShowSignIn, so the true set above survives.
    CCorvexManager::SetPlayerInfo(std::nullopt);
    CPopupManager::Instance().OpenServerPopup().SetServerEventPopup(
        CDataManager::GetStrDefTableLocale(BuiltinId::AccountDeleted), RestartGame, true,
        CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
}

} // namespace

bool CCorvexManager::IsSignedInGuest() {
    return m_playerInfo && CorvexExtention::IsGuest(*m_playerInfo);
}

std::vector<ProviderType> CCorvexManager::GetIDPList() {
    return Sdk().Providers();
}

bool CCorvexManager::IsConnectedProvider(ProviderType providerType) {
    return m_playerInfo && providerType != ProviderType::GUEST &&
           CorvexExtention::Contains(*m_playerInfo, providerType);
}

// Not the plain negation of IsConnectedProvider: without a player, and for GUEST, both answer
// false. ToggleProvider relies on this to do nothing in those cases.
bool CCorvexManager::IsDisconnectedProvider(ProviderType providerType) {
    return m_playerInfo && providerType != ProviderType::GUEST && !IsConnectedProvider(providerType);
}

// The name is upper-cased before it is matched with the enum, so "guest" and "Guest" both parse as
// GUEST. A name that matches nothing is dropped, and onSuccess does not run.
void CCorvexManager::ToggleProvider(std::string_view providerName, Action onSuccess) {
    if (const std::optional<ProviderType> providerType = EnumUtil<ProviderType>::TryParse(ToUpper(providerName))) {
        ToggleProvider(*providerType, std::move(onSuccess));
    }
}

void CCorvexManager::ToggleProvider(ProviderType providerType, Action onSuccess) {
    if (IsConnectedProvider(providerType)) {
        DisconnectProvider(providerType, std::move(onSuccess));
    } else if (IsDisconnectedProvider(providerType)) {
        ConnectProvider(providerType, std::move(onSuccess));
    }
}

void CCorvexManager::ConnectProvider(ProviderType providerType, Action onSuccess) {
    Sdk().Connect(providerType, [onSuccess = std::move(onSuccess)](const PlayerAnswer& answer) {
        if (answer.result.IsSuccess()) {
            StoreAnsweredPlayer(answer);
            RunIfSet(onSuccess);
        } else if (answer.result.code == SdkCode::kConflict && answer.value) {
            // Here the answer's value is the player in conflict, so it goes to ShowConflict and is
            // not stored as the current one. onSuccess is dropped on this path.
            ShowConflict(*answer.value, true);
        } else if (SdkCode::IsAppleCancellation(answer.result.code)) {
            Sdk().ShowAppleSignInCancelled({});
        }
    });
}

// With two providers linked, the request goes out at once. With one, the first call only opens the
// question and returns; confirming calls this method again with forceDisconnect true, which skips
// the check and sends the request.
void CCorvexManager::DisconnectProvider(ProviderType providerType, Action onSuccess, bool forceDisconnect) {
    if (!forceDisconnect && m_playerInfo && m_playerInfo->providers.size() == 1) {
        // The popup's action runs after this call has returned, so it holds its own copies of the
        // provider and of onSuccess.
        OpenPopup<ReconfirmTextPopup>().SetReconfirmText(
            LastLinkQuestion(), [providerType, onSuccess] { DisconnectProvider(providerType, onSuccess, true); });
        return;
    }
    Sdk().Disconnect(providerType, [onSuccess = std::move(onSuccess)](const PlayerAnswer& answer) {
        if (!answer.result.IsSuccess()) {
            return;
        }
        // Must come before the guest check, which reads m_playerInfo: with the old player still in
        // place, losing the last link would go unnoticed.
        StoreAnsweredPlayer(answer);
        if (IsSignedInGuest()) {
            ShowToast(BecameGuestNotice());
        }
        RunIfSet(onSuccess);
    });
}

// A guest is not signed out, and the callback does not run for one.
void CCorvexManager::Logout(bool autoRestart, std::function<void(int code)> callback) {
    if (IsSignedInGuest()) {
        return;
    }
    Sdk().SignOut([autoRestart, callback = std::move(callback)](const SdkAnswer<>& answer) {
        if (!answer.result.IsSuccess()) {
            return;
        }
        SetPlayerInfo(std::nullopt);
        ResetPreferenceCache();
        if (autoRestart) {
            RestartGame();
        }
        if (callback) {
            // Failures have returned above, so the callback sees only codes that count as success.
            // With autoRestart it runs after the restart has been asked for.
            callback(answer.result.code);
        }
    });
}

void CCorvexManager::CheckBlacklist() {
    Sdk().CheckBlacklist([](const SdkAnswer<>& answer) {
        // Both ends of the range count as barred. Any other code, a failed check included, leaves
        // the game running.
        if (SdkCode::kLowestBarred <= answer.result.code && answer.result.code <= SdkCode::kHighestBarred) {
            Engine::Instance().Quit();
        }
    });
}

// Asks twice: the first popup's confirmation opens the second, and only that one's callback,
// OnConfirmDeleteAccount, sends the request.
void CCorvexManager::DeleteAccount() {
    const int question = Device::GetPlatform() == Device::Platform::IPhone ? BuiltinId::DeleteQuestionOnIPhone
                                                                           : BuiltinId::DeleteQuestion;
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrDefTableLocale(question), [] {
        OpenPopup<ReconfirmDeleteAccountPopup>().SetCallback(OnConfirmDeleteAccount);
    });
}

// The identity is read while the player is still signed in, because the request carries the
// player's id and token. Signing out therefore waits for the server's reply, and OnAccountDeleted
// follows it.
void CCorvexManager::OnConfirmDeleteAccount() {
    const PlatformIdentity identity = Identity();
    ZRNetManager::Instance().DeleteAccount(identity.appId, std::to_string(identity.playerId), identity.deviceId,
                                           identity.playerToken, identity.zone,
                                           [](const BackendReturnObject&) { Sdk().SignOut(OnAccountDeleted); });
}

} // namespace varnok
