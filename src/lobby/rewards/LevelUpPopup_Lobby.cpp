/*
 * Pays level rewards one popup at a time: a check for an unpaid level opens the popup, its button
 * claims and closes, and the same check then opens the next one. When that chain ends in the
 * lobby, the lobby is told to go on.
 */
#include "lobby/rewards/LevelUpPopup_Lobby.h"

#include "base/Format.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Tween.h"
#include "rules/LobbyRefresh.h"
#include "rules/rewards/LevelReward.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kGrowSeconds = 0.2f;

} // namespace

bool LevelUpPopup_Lobby::OpenIfDue() {
    const bool isDue = FindUnclaimedLevel(CDataManager::userData()) != nullptr;
    if (isDue) {
        OpenPopup<LevelUpPopup_Lobby>().SetLevelUpPopup();
    }
    return isDue;
}

void LevelUpPopup_Lobby::SetLevelUpPopup() {
    const PlayerData& player = CDataManager::userData().playerData;
    // The level on offer is one past gainRewardGemLevel, not the player's own: with 3 there and
    // the player at 6, the popup shows 4.
    const int level = player.gainRewardGemLevel + 1;
    const LevelTable& levelTable = CDataManager::dicLevelTable.At(level);
    currentLevelText.SetText(std::to_string(level));
    levelUpRewardTypeImage.SetSprite(levelTable.levelUpRewardType);
    levelUpRewardValueText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::PlusAmount),
                                          Define::GetThousandCutValue(levelTable.levelUpRewardValue)));
    levelUpDirectionRoot.SetScale({0, 0});
    tween::Scale(*this, levelUpDirectionRoot, {1, 1}, kGrowSeconds);
    CVarnokTitleManager::Instance().CheckVarnokTitleOpen("Level_Complete", player.level, 1, false);
}

void LevelUpPopup_Lobby::OnClickGetReward() {
    // Disabled before the claim, so that a second tap on this popup can't claim once more.
    okButton.SetInteractable(false);
    ClaimLevelReward(CDataManager::userData());
    CloseThis();
    // OpenIfDue must follow the claim, as it looks for what is still unpaid. Standing first, it
    // runs in any scene, while the callbacks need the lobby.
    if (!OpenIfDue() && CSceneManager::eNowScene() == eScene::LobbyScene) {
        actUpdateOpenPopupStateInner();
        LobbyRefresh::actUpdateLobbyInfo();
    }
}

} // namespace varnok
