#include "data/CDataManager.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

void Raid(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    UserData& user = CDataManager::userData();
    user.playerData.level = CDataManager::GetConst("Unlock_Level_RaidStage");
    user.stageData.raidPossibleStageType1 = 1;
    // The boss is nearly beaten, so that the tour reaches his result.
    user.raidData.currentEnemyHp = CDataManager::dicRaidStageTable.At(1).enemyHp / 1000;
    game.TapWhenReady("battleButton");
    tour.Open("raidCard/cardButton", "raid-tab");
    tour.Open("orderButton", "raid-order");
    tour.Open("raidCharacterOrderView1/selectButton", "raid-order-choose");
    game.TapWhenReady("raidCharacterOrderView1/closeSelectListButton");
    game.Back();
    tour.Visit("rewardListButton", "raid-rewards");
    tour.Open("rankingButton", "raid-ranking");
    game.Back();
    game.TapWhenReady("battleStartButton");
    Await(tour, "MonsterHpBar", "raid");
    Await(tour, "RaidStageClearPopup", "raid-result");
}

} // namespace varnok
