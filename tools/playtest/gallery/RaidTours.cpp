#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "raid/RaidScene.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

namespace {

/// The third place left empty, and the second member's style without its costume, in the party order and then in
/// the tab; afterwards the party is as it was, and the tab shows it so.
void PartyWithGaps(Tour& tour) {
    UserData& user = CDataManager::userData();
    std::vector<std::string>& order = user.raidCharacterOrderData.liRaidChracterOrder;
    const std::vector<std::string> party = order;
    std::vector<int> undressed;
    for (auto& [id, costume] : user.dicCostumeDatas) {
        if (costume.equipmentState == order.at(1)) {
            costume.equipmentState = "-1";
            undressed.push_back(id);
        }
    }
    order.at(2) = "-1";
    tour.Open("orderButton", "raid-order-gaps");
    tour.game.Back();
    tour.Look("raid-tab-gaps");
    order = party;
    for (const int id : undressed) {
        user.dicCostumeDatas.At(id).equipmentState = party.at(1);
    }
    tour.game.TapWhenReady("orderButton");
    tour.game.Back();
}

} // namespace

void Raid(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    UserData& user = CDataManager::userData();
    user.playerData.level = CDataManager::GetConst("Unlock_Level_RaidStage");
    user.stageData.raidPossibleStageType1 = 1;
    user.raidData.currentEnemyHp = CDataManager::dicRaidStageTable.At(1).enemyHp;
    game.TapWhenReady("battleButton");
    tour.Open("raidCard/cardButton", "raid-tab");
    tour.Open("orderButton", "raid-order");
    tour.Open("raidCharacterOrderView1/selectButton", "raid-order-choose");
    game.TapWhenReady("raidCharacterOrderView1/closeSelectListButton");
    game.Back();
    tour.Visit("rewardListButton", "raid-rewards");
    tour.Open("rankingButton", "raid-ranking");
    tour.Open("rankRewardCategory1", "raid-rank-rewards");
    game.Back();
    PartyWithGaps(tour);

    game.TapWhenReady("battleStartButton");
    // The boss rises while his name is announced, and the bird's word is on every row. A member's stats are opened
    // once the name has gone, since it lies over every popup.
    Await(tour, "AppearBossDirectionPopup", "raid-entrance");
    RaidScene* scene = Engine::Instance().Scene().FindChild<RaidScene>();
    for (const int position : scene->raidManager.GetliEnablePlayerOrders()) {
        scene->raidManager.SetPlayerSkillReset(position);
    }
    game.WaitFor("the boss's name to go", [&] { return !game.Screen().IsVisible("AppearBossDirectionPopup"); });
    // Pictured before the first blows land: four members and a pet striking one boss throw up more numbers than
    // their lanes keep apart, and the stats would lie over a heap of them.
    constexpr double kBeforeTheFirstBlows = 0.3;
    game.TapWhenReady("raid_PlayerUiViewer3/statusButton");
    game.Wait(kBeforeTheFirstBlows);
    tour.Shot("raid-member-status");
    game.TapWhenReady("raid_PlayerUiViewer3/statusButton");

    // The boss is all but beaten, so that the tour reaches his result.
    scene->enemy.enemyInfo.currentHp = 1;
    Await(tour, "RaidStageClearPopup", "raid-result");
}

} // namespace varnok
