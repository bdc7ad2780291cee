/*
 * Stages a raid attempt around the manager that decides it. The constructor puts figures, boss and
 * camera at their starting places; OnFirstShown has the manager build the fight, fills the overlay
 * from it and starts the entrance routine, which ends by starting the battle. From then on OnFrame
 * steps the skill bars and the pets until the manager reports an outcome, which is passed to the
 * result once. News reaches the widgets in two ways: callbacks for events, and polling in UpdateUi
 * for the clock, the boss's health and the meters.
 */
#include "raid/RaidScene.h"

#include "battle/popups/AppearBossDirectionPopup.h"
#include "core/CSoundManager.h"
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
constexpr std::array<Vec2, CRaidManager::kPositions> battlePositions{
    Vec2{-0.4f, MapView::kGroundY}, Vec2{-2.9f, MapView::kGroundY - 0.4f}, Vec2{-5.4f, MapView::kGroundY},
    Vec2{-7.9f, MapView::kGroundY - 0.4f}};
constexpr float kMemberScale = 0.72f;
/// Every hit changes every member's share, and laying out their ten texts in each frame was a third of a raid step
/// and more of its picture: the meters catch up ten times a second, which reads the same. Each row takes its turn in
/// another frame, so that the texts of the five rows are not all painted in the same one.
constexpr int kFramesPerMeterRefresh = 6;
constexpr Vec2 kEnemyPosition{5.5f, MapView::kGroundY};
/// The pets run in beside the leader.
constexpr Vec2 petBattlePosition = battlePositions[0];
/// The fight is seen from the origin, where a shake leaves the camera too.
constexpr Vec2 cameraBattlePosition{};

// The entrance. The camera first looks at the left of the field, a little low, where the party comes from; every
// member and the pets start this far left of their places, beyond the edge, and the boss waits under the ground.
constexpr Vec2 kCameraStartPosition{-3, -0.6f};
constexpr float kRunInDistance = 13;
constexpr float kBossDepth = -10;
constexpr float kCameraPanSeconds = 1.785f;
constexpr float kCameraHoldSeconds = 0.85f;
constexpr float kCameraZoomOutSeconds = 1.285f;
constexpr float kCameraRiseSeconds = 1;
constexpr float kFirstFollowerSeconds = 1.5f;
constexpr float kNextFollowerSeconds = 0.2f;
constexpr float kBossRiseSeconds = 2;
constexpr float kBossSettleSeconds = 0.5f;
constexpr float kCameraZoomInSeconds = 1;

/// Slides one coordinate of a node, in a straight line, leaving the other as it is then.
Tween SlideX(const Lifetime& owner, WorldNode& node, float to, float seconds) {
    // The start is read once, the other coordinate anew at each step, so a SlideX and a SlideY can
    // run on one node together, as the camera's do from 0.85 to 1.785 seconds. The node is
    // captured by reference and must outlive the tween.
    return tween::Value(owner, node.Position().x, to, seconds,
                        [&node](float x) {
                            node.SetPosition({x, node.Position().y});
                        })
        .SetEase(Ease::Linear);
}

Tween SlideY(const Lifetime& owner, WorldNode& node, float to, float seconds) {
    return tween::Value(owner, node.Position().y, to, seconds,
                        [&node](float y) {
                            node.SetPosition({node.Position().x, y});
                        })
        .SetEase(Ease::Linear);
}

} // namespace

// The stage row is bound before the other members because it is declared first: the map and the
// boss are built from it in their own initializers.
RaidScene::RaidScene(const WidgetSource& source)
    : SceneBase(source), raidStageTable(CDataManager::dicRaidStageTable.At(BattleSelection::Instance().currentStage)) {
    for (size_t i = 0; i < players.size(); ++i) {
        playersRoots[i] = &world.Add<WorldNode>();
        playersRoots[i]->SetPosition(battlePositions[i] - Vec2{kRunInDistance, 0});
        players[i] = &playersRoots[i]->Add<Player_Raid>();
        players[i]->SetScale({kMemberScale, kMemberScale});
    }
    // The root carries the depth while the boss keeps his place inside it, so bringing the root up
    // to 0 is enough to stand him on the ground.
    enemyRoot.SetPosition({0, kBossDepth});
    enemy.SetPosition(kEnemyPosition);
    petRoot.SetPosition(petBattlePosition - Vec2{kRunInDistance, 0});
    petManager.SetScale({kMemberScale, kMemberScale});
    world.MainCamera().SetPosition(kCameraStartPosition);
    world.MainCamera().SetSize(defaultCameraSize);
}

void RaidScene::Build() {
    Engine::Instance().Scene().Add<CPopupManager>();
    Spawn<RaidScene>(Node::Of(Layer::Scene));
}

// InitGame comes first: the pets, the overlay and the entrance all ask the manager which places
// are filled or what it has computed.
void RaidScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    raidManager.InitGame(raidStageTable.raidStageId, players, enemy);
    petManager.SetPetManager(raidManager);
    // The followers come in after the leader.
    for (int i = 1; i < CRaidManager::kPositions; ++i) {
        // Figures of empty places stay hidden after this, because the entrance calls BringIn just
        // for places with a member.
        players[i]->SetActive(false);
    }
    SetUi();
    Start(SetStartDirection());
}

void RaidScene::OnFrame() {
    UpdateUi();
    // This is a reference to the manager's own optional, so an outcome set by a skill bar or a pet
    // during the updates below is already seen by the second test in the same frame.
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
    // The outcome stays set in later frames, so this flag is what keeps the result from being
    // opened again.
    isGameEndPopupState = true;
    raidDamageCalculatorRoot.SetActive(false);
    // The result gets the manager's meters, not the copies in shownMeters, which may lag by a few
    // frames.
    actOpenResult(*outcome, raidManager.meters, raidManager.party.liCharacterStatuses[0]);
}

void RaidScene::SetUi() {
    // A table value of 0 or less still gives the boss's bar one line.
    monsterHpBar->SetMonsterHpState(CDataManager::GetStrTableLocale(raidStageTable.bossNameId),
                                    std::max(raidStageTable.enemyHpLine, 1));
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        raidDamageCalculatorViewers[i]->Init(i);
        raidDamageCalculatorViewers[i]->SetActive(raidManager.IsPossibleBattlePlayer(i));
    }
    whiteTigerCalculatorViewer->Init(RaidDamageCalculatorViewer::kPetRow);
    raid_TopViewer->SetTopViewer(enemy.enemyInfo.attribute, BattleSelection::Instance().raidStageBattleCount);
    raid_BottomViewer->SetBottomViewer(static_cast<int>(raidStageTable.stageClearLimitTime));
    raidManager.actShakeCamera = [this] { cameraShake.Shake_Three(); };
    enemy.actAttributeChanged = [this](const std::string& attribute) {
        raid_TopViewer->UpdateEnemyAttribute(attribute);
    };
    enemy.actAttributeWarning = [this](bool isOpen) { raid_TopViewer->UpdateEnemyAttributeChangeTime(isOpen); };
    const std::vector<std::string>& order = CDataManager::userData().raidCharacterOrderData.liRaidChracterOrder;
    // The order's entry is read with at(), which throws past the end of the list, so it is reached
    // just for filled places.
    for (int i = 0; i < CRaidManager::kPositions; ++i) {
        const bool isPresent = raidManager.IsPossibleBattlePlayer(i);
        raid_PlayerUiViewer[i]->SetActive(isPresent);
        if (isPresent) {
            raid_PlayerUiViewer[i]->SetPlayerUiViewr(CDataManager::userData(), raidManager.party.liCharacterStatuses[i],
                                                     order.at(i), i);
        }
    }
    SetSkillManagers();
    raidManager.actUpdatePlayerHpMp = [this](int playerIndex, float hpFillAmout, float mpFillAmout,
                                             const std::string& hp, const std::string& mp) {
        raid_PlayerUiViewer.at(playerIndex)->UpdateHpMpState(hpFillAmout, mpFillAmout, hp, mp);
    };
    raidManager.actUpdatePlayerMp = [this](int playerIndex, int64_t startMp, int64_t endMp, int64_t maxMp) {
        raid_PlayerUiViewer.at(playerIndex)->UpdateMpStateDirection(startMp, endMp, maxMp);
    };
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
        // The leader's bar alone has the party buff and follows the auto battle setting; the
        // followers' bars cast by themselves.
        bar.SetSkillManager(*skillCasters[i], *dynamicBuffManagers[i],
                            {.weaponType = order.at(i), .hasBuff = isLeader, .isAlwaysAuto = !isLeader});
        // Casting stays locked through the entrance; SetStartBattle unlocks it.
        bar.SetIsPossibleForceActiveSkill(false);
    }
    raidManager.actToggleIsPossibleActivateSkill = [this](int playerIndex, bool isPossible) {
        playerSkillManagers.at(playerIndex)->ToggleIsPosssibleActiveSkill(isPossible);
    };
    raidManager.actPlayerSkillReset = [this](int playerIndex) {
        playerSkillManagers.at(playerIndex)->SetRandomSkillReset();
        raid_PlayerUiViewer.at(playerIndex)->UpdateForceResetMent();
    };
    // The icon goes to the same buff manager that the place's skill bar was given, so both kinds
    // of buff share one display.
    raidManager.actPetBuffIcon = [this](int playerIndex, std::string_view icon, float seconds) {
        constexpr std::string_view kBirdImage = "RedBird";
        dynamicBuffManagers.at(playerIndex)->SetDynamicBuff(eDynamicBuffType::PetBuff, icon, seconds, kBirdImage);
    };
}

void RaidScene::UpdateUi() {
    // shownTime and shownDamage start at -1, which differs from the clock's initial 0 and from a
    // total of nothing dealt, so the first call fills both displays.
    if (raidManager.clearTime != shownTime) {
        shownTime = raidManager.clearTime;
        raid_BottomViewer->UpdateStageClearRemainTime(shownTime);
    }
    const RaidMeters& meters = raidManager.meters;
    if (meters.playerAllDamage != shownDamage) {
        shownDamage = meters.playerAllDamage;
        monsterHpBar->UpdateMonsterHpState(enemy.GetHealth());
    }
    // Turns run from 0 to 5. Turns 0 to 3 are the members, 4 is the pet and 5 does no meter work,
    // so a row is looked at once in six calls.
    meterTurn = (meterTurn + 1) % kFramesPerMeterRefresh;
    if (meterTurn >= static_cast<int>(shownMeters.size())) {
        return;
    }
    const bool isPet = meterTurn == CRaidManager::kPositions;
    const RaidMeterRow& row = isPet ? meters.pet : meters.members[meterTurn];
    RaidMeterRow& shown = shownMeters[meterTurn];
    // The share is compared as well as the damage, because a member who deals nothing still loses
    // share when another one hits. If he has 100 of 200 and the other deals 200 more, his half
    // becomes a quarter.
    if (row.accureDamage == shown.accureDamage && row.shownShare == shown.shownShare) {
        return;
    }
    shown = row;
    RaidDamageCalculatorViewer& viewer = isPet ? *whiteTigerCalculatorViewer : *raidDamageCalculatorViewers[meterTurn];
    viewer.UpdateDamageCalculator(row);
}

// The waits set the timeline: the leader arrives at 1.7 seconds, the boss is up at 1.7 + 2 = 3.7,
// and the battle starts at 4.2. kEntranceSeconds states that sum separately, so changing a wait
// means changing it too.
Routine RaidScene::SetStartDirection() {
    PlaySound(eSound::Stage_Flymove_Wind);
    // The boss rises from under the ground through the foot of the screen, where the leader's bar would lie over him:
    // it comes once he has risen.
    CSkillManager& leadersBar = *playerSkillManagers[0];
    leadersBar.SetActive(false);
    Camera& camera = world.MainCamera();
    SlideX(*this, camera, cameraBattlePosition.x, kCameraPanSeconds);

    Player_Raid& leader = *players[0];
    leader.UpdateSkillCharacterHead(true);
    leader.SetJumRunSpeechBubble(true);
    leader.SetJump();
    petManager.SetPetRun();
    SlideX(*this, *playersRoots[0], battlePositions[0].x, mainCharacterDirectionTime);
    SlideX(*this, petRoot, petBattlePosition.x, mainCharacterDirectionTime);

    co_await Seconds(kCameraHoldSeconds);
    ZoomCamera(flyMoveCameraSize, kCameraZoomOutSeconds);
    SlideY(*this, camera, cameraBattlePosition.y, kCameraRiseSeconds);

    // The hold is already spent, so 1.7 - 0.85 = 0.85 seconds remain until the leader's slide
    // ends.
    co_await Seconds(mainCharacterDirectionTime - kCameraHoldSeconds);
    petManager.SetPetIdle();
    leader.UpdateSkillCharacterHead(false);
    leader.SetJumRunSpeechBubble(false);
    leader.SetIdle();
    // Each follower takes a little longer than the one before, counting only the places that hold one.
    float leap = kFirstFollowerSeconds;
    for (int i = 1; i < CRaidManager::kPositions; ++i) {
        if (raidManager.IsPossibleBattlePlayer(i)) {
            // The leap grows just for filled places: with the second place empty, the third still
            // takes 1.5 seconds and the fourth 1.7.
            BringIn(i, leap);
            leap += kNextFollowerSeconds;
        }
    }

    PlaySound(eSound::Raid_Snake_Appear);
    SlideY(*this, enemyRoot, 0, kBossRiseSeconds).OnUpdate([this] { cameraShake.RaidShake(); });
    OpenPopup<AppearBossDirectionPopup>().SetAppearBossDirectionPopup(
        CDataManager::GetStrTableLocale(raidStageTable.bossNameId),
        CDataManager::GetStrTableLocale(raidStageTable.bossDescId));

    co_await Seconds(kBossRiseSeconds);
    // The bar was hidden for the boss's rise whether or not there is a leader, so the place is
    // checked again rather than simply showing it.
    leadersBar.SetActive(raidManager.IsPossibleBattlePlayer(0));
    tween::Scale(*this, enemyRoot, {1, 1}, kBossSettleSeconds).SetEase(Ease::Linear);
    co_await Seconds(kBossSettleSeconds);
    enemy.SetBeforeBattle();
    SetStartBattle();
}

// The figure is activated while its root is still off to the left, so it comes into view by the
// slide. The leap isn't awaited: the followers move at the same time as each other and the boss.
void RaidScene::BringIn(int position, float seconds) {
    Player_Raid& member = *players[position];
    member.SetActive(true);
    member.UpdateSkillCharacterHead(true);
    member.SetJumRunSpeechBubble(true);
    member.SetJump();
    SlideX(*this, *playersRoots[position], battlePositions[position].x, seconds).OnComplete([&member] {
        member.UpdateSkillCharacterHead(false);
        member.SetJumRunSpeechBubble(false);
        member.SetIdle();
    });
}

// Runs once, at the end of the entrance. The manager's start comes before the bars are unlocked
// and the pets sent to fight; OnFrame also waits for the manager's isGameStart before it steps
// either.
void RaidScene::SetStartBattle() {
    CSoundManager::Instance().StopSound(eSound::Stage_Flymove_Wind);
    ZoomCamera(defaultCameraSize, kCameraZoomInSeconds);
    raidManager.SetStartBattle();
    for (const auto& bar : playerSkillManagers) {
        bar->SetIsPossibleForceActiveSkill(true);
    }
    petManager.SetBattle();
}

void RaidScene::ZoomCamera(float to, float seconds) {
    Camera& camera = world.MainCamera();
    // Zooms share one tween. Ending the previous one keeps two from setting the size in turn, and
    // starting from the current size avoids a jump if it was cut short.
    zoom.Kill();
    zoom = tween::Value(*this, camera.Size(), to, seconds, [&camera](float size) {
               camera.SetSize(size);
           }).SetEase(Ease::Linear);
}

} // namespace varnok
