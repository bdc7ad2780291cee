/*
 * Signs the player in, silently or through the SDK's view, and settles conflicts between two
 * players. OnSignInAnswer sorts the view's answers by code and, where a retry makes sense, shows
 * the view again with the same callback. Every change of player ends in SetPlayerInfo, which
 * replaces the shared m_playerInfo and passes a new id on to analytics.
 */
#include "core/scenes/CSceneManager.h"
#include "net/ZRNetManager.h"
#include "platform/CCorvexManager.h"
#include "platform/ConflictSummary.h"

namespace varnok {
namespace {

bool MeansSignedIn(int code) {
    return code == SdkCode::kSuccess || code == SdkCode::kAlreadySignedIn || code == SdkCode::kSessionExists;
}

} // namespace

Routine CCorvexManager::AutoLoginCoroutine() {
    // Cleared first, so a silent sign-in that fails leaves no earlier player behind.
    SetPlayerInfo(std::nullopt);
    const Future<PlayerAnswer> signedIn;
    Sdk().SignInSilently(signedIn.Setter());
    const PlayerAnswer answer = co_await signedIn;
    if (MeansSignedIn(answer.result.code)) {
        StoreAnsweredPlayer(answer);
    } else if (SdkCode::IsAppleCancellation(answer.result.code)) {
        Sdk().ShowAppleSignInCancelled({});
    }
}

void CCorvexManager::ShowSignIn(SignInCallback onSignIn) {
    Sdk().ShowSignIn(
        [onSignIn = std::move(onSignIn)](const PlayerAnswer& answer) { OnSignInAnswer(answer, onSignIn); });
}

void CCorvexManager::OnSignInAnswer(const PlayerAnswer& answer, const SignInCallback& onSignIn) {
    const int code = answer.result.code;
    const auto showAgain = [onSignIn](const SdkAnswer<>&) { ShowSignIn(onSignIn); };
    // The second condition makes sure that StoreAnsweredPlayer finds a player, which the
    // dereference of m_playerInfo below needs. A signed-in code without one falls through to the
    // last branch and shows the view again.
    if (MeansSignedIn(code) && (answer.value || Sdk().CurrentPlayer())) {
        StoreAnsweredPlayer(answer);
        if (onSignIn) {
            onSignIn(*m_playerInfo);
        }
    } else if (code == SdkCode::kSignInClosed || code == SdkCode::kUnsupportedSystem) {
        actShowGameStartButton();
    } else if (code == SdkCode::kConflict && answer.value) {
        ShowConflict(*answer.value, true);
    } else if (code == SdkCode::kInvalidSession) {
        Sdk().SignOut(showAgain);
    } else if (SdkCode::IsAppleCancellation(code)) {
        Sdk().ShowAppleSignInCancelled(showAgain);
    } else {
        ShowSignIn(onSignIn);
    }
}

void CCorvexManager::ShowConflict(const PlatformPlayer& conflictPlayerInfo, bool showDetail) {
    const int64_t otherId = conflictPlayerInfo.playerId;
    if (!showDetail) {
        Sdk().ShowConflict(otherId, {}, OnConflictAnswer);
        return;
    }
    // The reply comes after this call has returned, so the lambda keeps the id and not the
    // reference to the player.
    const auto show = [otherId](const BackendReturnObject& reply) {
        Sdk().ShowConflict(otherId, ReadConflictSummary(reply), OnConflictAnswer);
    };
    ZRNetManager::Instance().RequestAsync(ZRNetAPI::GM_USERACNT, ConflictSummaryRequest(otherId), show, true);
}

void CCorvexManager::OnConflictAnswer(const PlayerAnswer& answer) {
    const int code = answer.result.code;
    if (code == SdkCode::kConflictKept || code == SdkCode::kConflictSwitched) {
        StoreAnsweredPlayer(answer);
    }
    // Only a switch to the other player restarts the game; any other answer brings back the start
    // button.
    if (code == SdkCode::kConflictSwitched) {
        CSceneManager::Instance().RestartGame();
    } else {
        actShowGameStartButton();
    }
}

void CCorvexManager::SetPlayerInfo(std::optional<PlatformPlayer> playerInfo) {
    // Zero stands for no player. Going from none to 42 reports 42; refreshing 42 with 42 stores
    // the new data but reports nothing.
    const int64_t previousId = m_playerInfo ? m_playerInfo->playerId : 0;
    m_playerInfo = std::move(playerInfo);
    if (!m_playerInfo || m_playerInfo->playerId == previousId) {
        return;
    }
    const std::string id = std::to_string(m_playerInfo->playerId);
    PluginInstance()->Analytics().SetUserId(id);
    PluginInstance()->Analytics().SetCrashMetadata("playerId", id);
    if (CCorvexManager* manager = FindInstance()) {
        manager->GetRemotePush();
    }
    NeedShowSignIn = false;
}

const std::optional<PlatformPlayer>& CCorvexManager::RefreshPlayerInfo() {
    SetPlayerInfo(Sdk().CurrentPlayer());
    return m_playerInfo;
}

void CCorvexManager::StoreAnsweredPlayer(const PlayerAnswer& answer) {
    SetPlayerInfo(answer.value ? answer.value : Sdk().CurrentPlayer());
}

} // namespace varnok
