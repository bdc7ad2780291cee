#include "raid/RaidScene.h"

#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "state/BattleSelection.h"
#include "state/UserData.h"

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
    : SceneBase(source), raidStageTable(CDataManager::dicRaidStageTable.At(BattleSelection::Instance().currentStage)) {
    for (size_t i = 0; i < players.size(); ++i) {
        players[i] = &world.Add<Player_Raid>();
        players[i]->SetPosition(kBattlePositions[i]);
        players[i]->SetScale({kMemberScale, kMemberScale});
    }
    enemy.SetPosition(kEnemyPosition);
    petManager.SetPosition(kBattlePositions[0]);
    petManager.SetScale({kMemberScale, kMemberScale});
}

void RaidScene::Build() {
    Engine::Instance().Scene().Add<CPopupManager>();
    Spawn<RaidScene>(Node::Of(Layer::Scene));
}

void RaidScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    raidManager.InitGame(raidStageTable.raidStageId, players, enemy);
    petManager.SetPetManager(raidManager);
    petManager.SetPetIdle();
    SetUi();
    Start(SetStartDirection());
}

void RaidScene::OnFrame() {
    UpdateUi();
    const auto& outcome = raidManager.outcome();
    if (!outcome && raidManager.isGameStart) {
        for (const auto& bar : playerSkillManagers) {
            bar->DoUpdate(Time::DeltaTime());
        }
        petManager.DoUpdate(Time::DeltaTime());
    }
    if (!outcome || isGameEndPopupState) {
        return;
    }
    isGameEndPopupState = true;
    raidDamageCalculatorRoot.SetActive(false);
    actOpenResult(*outcome, raidManager.meters, raidManager.party.statuses[0]);
}

void RaidScene::SetUi() {
    monsterHpBar->SetMonsterHpState(CDataManager::GetStrTableLocale(raidStageTable.bossNameId),
                                    std::max(raidStageTable.enemyHpLine, 1));
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        raidDamageCalculatorViewers[i]->Init(i);
        raidDamageCalculatorViewers[i]->SetActive(raidManager.IsPossibleBattlePlayer(i));
    }
    whiteTigerCalculatorViewer->Init(RaidDamageCalculatorViewer::kPetRow);
    topViewer->SetTopViewer(enemy.state.attribute, BattleSelection::Instance().raidStageBattleCount);
    enemy.actAttributeChanged = [this](const std::string& attribute) { topViewer->UpdateEnemyAttribute(attribute); };
    enemy.actAttributeWarning = [this](bool isOpen) { topViewer->UpdateEnemyAttributeChangeTime(isOpen); };
    const std::vector<std::string>& order = CDataManager::userData().raidCharacterOrderData.liRaidChracterOrder;
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        const bool isPresent = raidManager.IsPossibleBattlePlayer(i);
        raid_PlayerUiViewer[i]->SetActive(isPresent);
        if (isPresent) {
            raid_PlayerUiViewer[i]->SetPlayerUiViewr(CDataManager::userData(), raidManager.party.statuses[i],
                                                     order.at(i), i);
        }
    }
    SetSkillManagers();
    autoBattleButton->SetAutoBattleButton();
    UpdateUi();
}

void RaidScene::SetSkillManagers() {
    const std::vector<std::string>& order = CDataManager::userData().raidCharacterOrderData.liRaidChracterOrder;
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        CSkillManager& bar = *playerSkillManagers[i];
        if (!raidManager.IsPossibleBattlePlayer(i)) {
            bar.SetActive(false);
            continue;
        }
        const bool isLeader = i == 0;
        skillCasters[i].emplace(raidManager, i);
        bar.SetSkillManager(*skillCasters[i], *dynamicBuffManager,
                            {.weaponType = order.at(i), .hasBuff = isLeader, .isAlwaysAuto = !isLeader});
        bar.SetIsPossibleForceActiveSkill(false);
        players[i]->actForceEnded = [&bar] { bar.ToggleIsPosssibleActiveSkill(true); };
    }
    raidManager.actPlayerSkillReset = [this](int playerIndex) {
        playerSkillManagers.at(playerIndex)->SetRandomSkillReset();
        raid_PlayerUiViewer.at(playerIndex)->UpdateForceResetMent();
    };
    // Only the leader's buff strip is on the screen.
    raidManager.actPetBuffIcon = [this](int playerIndex, std::string_view icon, float seconds) {
        constexpr std::string_view kBirdImage = "RedBird";
        if (playerIndex == 0) {
            dynamicBuffManager->SetDynamicBuff(eDynamicBuffType::PetBuff, icon, seconds, kBirdImage);
        }
    };
}

void RaidScene::UpdateUi() {
    const int remain = std::max(static_cast<int>(raidStageTable.stageClearLimitTime) - raidManager.clearTime, 0);
    if (remain != shownTime) {
        shownTime = remain;
        remainTimeText.SetText(fmt::format("{:02}:{:02}", remain / 60, remain % 60));
    }
    // A fallen member's row stays, and shows him fallen.
    for (int i : raidManager.liEnablePlayerOrders) {
        raid_PlayerUiViewer[i]->UpdateHpMpState(players[i]->currentPlayerInfo);
    }
    const RaidMeters& meters = raidManager.meters;
    if (meters.playerAllDamage == shownDamage) {
        return;
    }
    shownDamage = meters.playerAllDamage;
    monsterHpBar->UpdateMonsterHpState(enemy.GetHealth());
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        raidDamageCalculatorViewers[i]->UpdateDamageCalculator(meters.members[i]);
    }
    whiteTigerCalculatorViewer->UpdateDamageCalculator(meters.pet);
}

Routine RaidScene::SetStartDirection() {
    co_await Seconds(kEntranceSeconds);
    raidManager.SetStartBattle();
    for (const auto& bar : playerSkillManagers) {
        bar->SetIsPossibleForceActiveSkill(true);
    }
    petManager.SetBattle();
}

} // namespace varnok
