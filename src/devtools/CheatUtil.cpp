/*
 * Lets a developer skip play by changing the running game or the player's data directly. Each
 * shortcut first passes one shared scene gate, and when that fails it returns having changed
 * nothing. The coin and guide shortcuts change the data in memory, save it, and only then refresh
 * the screen. The daily chapter shortcut chains two others, which repeat the gate for themselves.
 */
#include "devtools/CheatUtil.h"

#include "battle/CGameManager.h"
#include "battle/field/CStageManager.h"
#include "battle/fighters/EnemyBase.h"
#include "battle/fighters/Player.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "lobby/rewards/LevelUpPopup_Lobby.h"
#include "stages/daily/Battle_DailyWeaponStage.h"
#include "state/LogCategory.h"
#include "state/UserData.h"
#include "widgets/coins/CoinBagPopup.h"

namespace varnok {

bool CheatUtil::CheckPlayingAndScene(std::string_view /*cheatName*/, eScene requiredScene) {
    // The manager is looked up first, so the current scene is read only while the game runs.
    return CSceneManager::FindInstance() &&
           (requiredScene == eScene::None || CSceneManager::eNowScene() == requiredScene);
}

void CheatUtil::Cheat_RestartGame() {
    if (CheckPlayingAndScene("Cheat_RestartGame", eScene::None)) {
        CSceneManager::Instance().RestartGame();
    }
}

bool CheatUtil::CheatSetMaxLevel(UserData& user) {
    if (!CheckPlayingAndScene("CheatSetMaxLevel", eScene::LobbyScene)) {
        return false;
    }
    PlayerData& player = user.playerData;
    int64_t total = 0;
    for (const auto& [level, row] : CDataManager::dicLevelTable) {
        // The current level counts in full, and the experience already held comes off below: at
        // level 3 with 40, rows 3 to 5 of 100, 150 and 200 total 450, so 410 is added.
        if (row.level_TableId >= player.level) {
            total += row.exp;
        }
    }
    if (!player.AddExp(total - player.exp)) {
        return false;
    }
    OpenPopup<LevelUpPopup_Lobby>().SetLevelUpPopup();
    return true;
}

void CheatUtil::CheatSetStageClear() {
    if (!CheckPlayingAndScene("CheatSetStageClear", eScene::StageScene)) {
        return;
    }
    CGameManager& battle = CGameManager::Instance();
    // Set whether or not the field, hero and enemy still exist; each is looked up separately and
    // skipped when null.
    battle.isGameFinish = true;
    if (CStageManager* field = battle.stageManager.Get()) {
        field->isWaveStop = true;
    }
    if (Player* hero = battle.player.Get()) {
        hero->SetIdle();
    }
    if (EnemyBase* enemy = battle.monster.Get()) {
        enemy->Idle();
    }
}

void CheatUtil::CheatAddCoins(UserData& user, const std::string& coinType, int64_t addCoinValue) {
    if (!CheckPlayingAndScene("CheatAddCoins", eScene::LobbyScene)) {
        return;
    }
    user.coinData.AddCoin(coinType, addCoinValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Cheat, eLogCategory::UseCheat));
    if (CPopupManager* popups = CPopupManager::FindInstance()) {
        // The lobby's bar too: from a script no popup closes to refresh it.
        popups->UpdateGameBasicCoins();
        if (CoinBagPopup* bag = popups->GetPopup<CoinBagPopup>()) {
            bag->Refresh();
        }
    }
}

void CheatUtil::CheatUnlockAndEnter(Battle_DailyWeaponStage& popup, int chapterInfoIndex) {
    if (CheckPlayingAndScene("CheatUnlockAndEnter", eScene::LobbyScene)) {
        popup.OnClickChapter(chapterInfoIndex);
    }
}

void CheatUtil::CheatUnlock(DailyChapter_WeaponPoint& chapter) {
    if (CheckPlayingAndScene("CheatUnlock", eScene::LobbyScene)) {
        chapter.Unlock();
    }
}

bool CheatUtil::CheatOpenDailyChapter(UserData& user, int chapterInfoIndex) {
    if (!CheckPlayingAndScene("CheatOpenDailyChapter", eScene::LobbyScene)) {
        return false;
    }
    Battle_DailyWeaponStage& trials = OpenPopup<Battle_DailyWeaponStage>();
    // The tab must be filled before the lookup, because the test below relies on which buttons it
    // left active.
    trials.SetBattle_DailyWeaponStage(user);
    DailyChapter_WeaponPoint* chapter = trials.FindChapter(chapterInfoIndex);
    // The tab hides the buttons of chapters that the chart lacks.
    if (!chapter || !chapter->IsActiveSelf()) {
        // The tab stays open on this path.
        return false;
    }
    // Unlocking comes before the press, which would otherwise meet a chapter still closed today.
    // True means that the press was made, not that the stage was entered.
    CheatUnlock(*chapter);
    CheatUnlockAndEnter(trials, chapterInfoIndex);
    return true;
}

bool CheatUtil::CheatSetClearGuide(UserData& user) {
    if (!CheckPlayingAndScene("CheatSetClearGuide", eScene::LobbyScene)) {
        return false;
    }
    const int steps = CDataManager::dicGuideMissionTable.Count();
    GuideMissionData& guide = user.guideMissionData;
    if (guide.guideMissionNumber >= steps) {
        return false;
    }
    // With 10 steps this becomes 11, so a second call stops at the test above.
    guide.guideMissionNumber = steps + 1;
    // The number counts the progress missions claimed, whatever the length of the guide.
    guide.varnokMissionNumber = static_cast<int>(CDataManager::liVarnokMissionTable.size());
    guide.activateCount = 1;
    // One save covers all three fields, so it must follow the last of them.
    user.SetGuideMissionData(true);
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
    return true;
}

} // namespace varnok
