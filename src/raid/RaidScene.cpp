#include "raid/RaidScene.h"

#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "state/BattleSelection.h"

namespace varnok {
namespace {

// The party stands in a file before the boss, the leader in front, a little smaller than a lone hero.
constexpr std::array<Vec2, CRaidManager::kPositions> kBattlePositions{
    Vec2{-0.4f, MapView::kGroundY}, Vec2{-2.9f, MapView::kGroundY - 0.4f}, Vec2{-5.4f, MapView::kGroundY},
    Vec2{-7.9f, MapView::kGroundY - 0.4f}};
constexpr float kMemberScale = 0.72f;
constexpr Vec2 kEnemyPosition{5.5f, MapView::kGroundY};

} // namespace

RaidScene::RaidScene(const WidgetSource& source)
    : SceneBase(source),
      raidStageTable(CDataManager::dicRaidStageTable.At(BattleSelection::Instance().currentStage)) {
    for (size_t i = 0; i < players.size(); ++i) {
        players[i] = &world.Add<Player_Raid>();
        players[i]->SetPosition(kBattlePositions[i]);
        players[i]->SetScale({kMemberScale, kMemberScale});
    }
    enemy.SetPosition(kEnemyPosition);
}

void RaidScene::Build() {
    Engine::Instance().Scene().Add<CPopupManager>();
    Spawn<RaidScene>(Node::Of(Layer::Scene));
}

void RaidScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    raidManager.InitGame(raidStageTable.raidStageId, players, enemy);
    Start(SetStartDirection());
}

void RaidScene::OnFrame() {
    const auto& outcome = raidManager.outcome();
    if (!outcome || isGameEndPopupState) {
        return;
    }
    isGameEndPopupState = true;
    actOpenResult(*outcome, raidManager.meters, raidManager.party.statuses[0]);
}

Routine RaidScene::SetStartDirection() {
    co_await Seconds(kEntranceSeconds);
    raidManager.SetStartBattle();
}

} // namespace varnok
