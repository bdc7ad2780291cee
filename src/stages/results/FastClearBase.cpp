/*
 * Runs a sweep from start to finish in one call: it opens the panel, lets the subclass's Sweep
 * pay, shows the payout, then refreshes the coins, the lobby and, if wanted, the mission badge.
 * The close action runs last, within the same call, not when the player closes the panel.
 */
#include "stages/results/FastClearBase.h"

#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {

void FastClearBase::SetOpenFastClearPopup(const Action& actCloseAction, const StageTable& clickedStageTable) {
    titleImage.SetSprite(CSpriteManager::GetLocaleSprites("Stage_Clear_Font"));
    stageNameText.SetText(CDataManager::GetStrTableLocale(clickedStageTable.stageNameDescId));
    PlaySound(eSound::Common_GetPopup_Open);
    SetActive(true);

    const PlayerData& player = CDataManager::userData().playerData;
    // Copied before Sweep pays, because `player` is a reference: 9 rising to 11 opens the level-up
    // popup once, with 11.
    const int levelBefore = player.level;
    rewardBoard->Show(Sweep(clickedStageTable, RewardRates::OfPlayer(CDataManager::userData())));
    if (player.level > levelBefore) {
        actOpenLevelUpPopup(player.level);
    }

    CPopupManager::Instance().UpdateGameBasicCoins();
    LobbyRefresh::actUpdateLobbyInfo();
    if (RefreshesMissionBadge()) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(
            eLobbyContentStateType_Once::Mission);
    }
    if (actCloseAction) {
        actCloseAction();
    }
}

} // namespace varnok
