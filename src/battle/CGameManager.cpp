/*
 * Runs a battle from setup to its end, for a scene that calls in every frame. InitGame must come
 * first, because it works out the stats that SetGame debuffs and hands to the hero; DoUpdate then
 * does nothing until SetGameStart(true). Each update either engages the current enemy in reach or
 * moves the party on, at a run or in a jump-run paid for with mp. Win, loss and stop all end in
 * HaltFighters, and the outcome is left in isGameFinish or isGameOver for the scene to read.
 */
#include "battle/CGameManager.h"

#include "battle/field/CStageManager.h"
#include "battle/overlay/Ui_Game.h"
#include "battle/pets/CPetManager.h"
#include "battle/popups/BurnInPreventionPopup.h"
#include "battle/popups/ReturnLobbyPopup.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/CGameUtils.h"
#include "rules/missions/CMissionManager.h"
#include "rules/preferences/PreferenceKeys.h"
#include "state/UserData.h"

// The course of a battle. The blows and the buffs are in CGameManagerBlows.cpp.

namespace varnok {
namespace {

constexpr float kZoomOutSeconds = 0.6f;
constexpr float kZoomInSeconds = 0.3f;

const std::string& WeaponStyleInUse() {
    return CDataManager::userData().currentEquipmentTypeData.currentEquipmentType;
}

} // namespace

void CGameManager::OnCreated() {
    KeepAcrossScenes();
    ReturnLobbyPopup::actStopGame.Set(*this, [this] { StopGame(); });
}

void CGameManager::InitGame(Camera& camera, CameraShake& shake) {
    // This object outlives the scenes, so a routine begun in the last battle could otherwise run
    // on into this one.
    StopAllRoutines();
    mainCamera = camera;
    cameraShake = shake;
    // Worked out afresh for each battle, so no buff or debuff of the battle before is carried
    // over.
    characterStatus = CharacterStatus::Calculate(CDataManager::userData(), WeaponStyleInUse());
    // Taken before SetGame applies the stage debuff, which is given characterStatus alone.
    attackPetUseStatus.SetShallowCopy(characterStatus);
    if (const auto saver = BattleSelection::Instance().burninPreventionState; saver != eBurninPreventionState::None) {
        CPopupManager::Instance().OpenBrunInPreventionPopup(saver);
    }
}

void CGameManager::SetGame(Player& hero, CStageManager& field, CPetManager& pets, CSkillManager& skills,
                           CDynamicBuffManager& buffIcons, CRewardBuffManager& rewardBuffs) {
    // With isGameStart false, DoUpdate stays idle until the start banner is done.
    isGameFinish = isGameOver = isGameStart = isFlyMoveWaveDirectionStart = isAlreadyJumRunState = false;
    player = hero;
    stageManager = field;
    petManager = pets;
    skillManager = skills;
    dynamicBuffManager = buffIcons;
    rewardBuffManager = rewardBuffs;
    lastAttackOnPlayerMonster = nullptr;

    BattleSelection& selection = BattleSelection::Instance();
    // Has to come before SetPlayer: it applies the stage debuff to the stats that the hero is
    // given next.
    RunStartActions();
    hero.SetPlayer(characterStatus);
    field.SetStage(selection.currentStage, selection.stageBattleType);
    monster = field.GetFirstEnemy();
    pets.SetPetManager();
    skills.SetSkillManager(*this, buffIcons);
    // Comes after the field is set, because AddCharacterStat passes a move speed buff on to
    // stageManager.
    rewardBuffs.SetInGameRewardBuffs(
        [this](eBuffStatusType type, float value) { AddCharacterStat(type, value, true); });
    selection.SetAutoBattle(Prefs().GetInt(PreferenceKey::kAutoBattle) != 0);
}

// The hero's death is tested first, so if he falls in the same frame in which the stage ends, the
// battle is lost.
void CGameManager::CheckEndGame() {
    if (player->isDead()) {
        isGameOver = true;
        HaltFighters();
    } else if (stageManager->IsStageOver()) {
        isGameFinish = true;
        HaltFighters();
    }
}

// When the enemy is out of reach but the hero's swing or active skill is still under way, neither
// branch acts, so he finishes it before walking on. The three managers are updated in every case.
void CGameManager::DoUpdate(float deltaTime) {
    if (!isGameStart) {
        return;
    }
    if (IsMonsterInReach()) {
        if (!player->isAttack) {
            Engage();
        }
        // Forcing a skill is allowed only with an enemy in reach and no active skill running;
        // MoveOn and HaltFighters withdraw it.
        skillManager->SetIsPossibleForceActiveSkill(!player->isActiveSkillAttacking);
    } else if (player->isAttackAnimationEnd && !player->isActiveSkillAttacking) {
        MoveOn();
    }
    stageManager->DoUpdate(deltaTime);
    petManager->DoUpdate(deltaTime);
    skillManager->DoUpdate(deltaTime);
}

void CGameManager::SetLackOfClearTimeEndGame() {
    isGameOver = true;
    HaltFighters();
}

// Sets neither isGameFinish nor isGameOver, so a stopped battle counts as neither won nor lost.
// The hero is checked because this object can outlast the scene that owned him.
void CGameManager::StopGame() {
    isGameStart = false;
    if (player) {
        HaltFighters();
    }
}

void CGameManager::GameOnOff(bool isOn) {
    stageManager->isWaveStop = !isOn;
}

int CGameManager::GetStageClearRemainTime() {
    const BattleSelection& selection = BattleSelection::Instance();
    const StageKind* kind = FindStageKind(selection.stageBattleType);
    // A battle type without a StageKind counts as untimed.
    return kind ? kind->TimeLimit(selection.currentStage) : StageKind::kNoTimeLimit;
}

const std::string& CGameManager::GetStageNameId() const {
    return stageManager->GetStageNameId();
}

const std::string& CGameManager::GetStageAttribute() const {
    return stageManager->GetStageAttribute();
}

// Called by SetGame once the managers are in place but before the hero gets his stats.
void CGameManager::RunStartActions() {
    const StageKind& kind = CurrentStageKind();
    const int stageId = BattleSelection::Instance().currentStage;
    if (kind.keepsSelection) {
        Prefs().SetInt(kind.SelectionKey(stageId), stageId);
    }
    if (!kind.startMission.empty()) {
        CMissionManager::Instance().CheckMission(kind.startMission);
    }
    SetStageDebuff();
    InGameLogAnalytics::Analytics::SendStagePlay(kind.type, stageId, kind.ChapterAttribute(stageId));
}

void CGameManager::SetStageDebuff() {
    const BattleSelection& selection = BattleSelection::Instance();
    ApplyStageDebuff(CDataManager::userData(), characterStatus, selection.stageBattleType, selection.currentStage,
                     WeaponStyleInUse());
}

// Only the distance along x counts, with the enemy's size taken into account. No current enemy
// means no reach, which sends the party on.
bool CGameManager::IsMonsterInReach() const {
    return monster && monster->IsLive() &&
           CGameUtils::IsInRageX(player->WorldPosition().x, monster->WorldPosition().x, monster->GetMonsterSize());
}

void CGameManager::Engage() {
    // After a jump-run of a single step the camera has not yet begun to move.
    const bool endsJumpRun = mainCamera->Size() != defaultCameraSize || isAlreadyJumRunState;
    // Cleared only after endsJumpRun has read the flag; the other way round, a jump-run of a
    // single step would leave its wind and effects on.
    isFlyMoveWaveDirectionStart = isAlreadyJumRunState = false;
    stageManager->isWaveStop = true;
    lastAttackOnPlayerMonster = monster;
    player->SetAttack(*monster);
    petManager->SetPetIdle(true);
    petManager->SetPetAttack(*monster);
    Ui_Game_TopViewer::actSetMonsterHp(monster->GetMonsterName(), monster->monsterInfo.hpLineCount);
    stageManager->SetBetweenWaveSpeed(false, 0);
    if (endsJumpRun) {
        ShowJumpRun(false);
    }
}

void CGameManager::MoveOn() {
    skillManager->SetIsPossibleForceActiveSkill(false);
    stageManager->isWaveStop = false;
    // Engage is what clears isFlyMoveWaveDirectionStart during a battle, so mp is paid once per
    // approach although this runs each frame. While mp falls short the hero runs, and the test is
    // made again next frame.
    if (stageManager->isFlyMoveWaveMonsterState && !isFlyMoveWaveDirectionStart &&
        player->IsPossibleJumpRunMp(stageManager->GetJumpRunDistance())) {
        BeginJumpRun();
    }
    if (isAlreadyJumRunState) {
        player->SetJump();
    } else {
        player->SetRun();
    }
    petManager->SetPetRun(true);
}

void CGameManager::BeginJumpRun() {
    // The first flag lasts until the next engagement and is what IsJumpRunStarted reports; the
    // second picks the hero's jump and is also cleared by a halt.
    isFlyMoveWaveDirectionStart = isAlreadyJumRunState = true;
    stageManager->SetBetweenWaveSpeed(true, player->flyMoveTable->flyMoveSpeed);
    player->ConsumeJumpRunMp(stageManager->GetJumpRunDistance());
    ShowJumpRun(true);
}

void CGameManager::ShowJumpRun(bool isOn) {
    if (isOn) {
        PlaySound(eSound::Stage_Flymove_Wind);
        ZoomCamera(defaultCameraSize, flyMoveWaveCameraSize, kZoomOutSeconds);
    } else {
        CSoundManager::Instance().StopSound(eSound::Stage_Flymove_Wind);
        // Starts from the present size, since the zoom out may have been cut short: stopped at
        // 6.1, the camera goes from 6.1 to 5.5 without a leap.
        ZoomCamera(mainCamera->Size(), defaultCameraSize, kZoomInSeconds);
    }
    skillManager->OnOffJumpRunEffect(isOn);
    stageManager->UpdatePreviewWaveAttribute(isOn);
    player->UpdateSkillCharacterHead(isOn);
    player->SetJumRunSpeechBubble(isOn);
}

void CGameManager::ZoomCamera(float from, float to, float seconds) {
    Camera& camera = *mainCamera;
    // Two zooms at once would both set the camera's size, so the old one ends first.
    zoom.Kill();
    zoom = tween::Value(camera, from, to, seconds, [&camera](float size) { camera.SetSize(size); });
}

// Needs a living player and the managers, but not an enemy, as there may be none left. It can be
// called again without harm to the jump-run effects.
void CGameManager::HaltFighters() {
    stageManager->isWaveStop = true;
    player->SetIdle();
    petManager->Halt();
    skillManager->SetIsPossibleForceActiveSkill(false);
    if (monster) {
        monster->Idle();
    }
    // Reads and clears the flag in one step, so a second halt does not switch the effects off
    // again.
    if (std::exchange(isAlreadyJumRunState, false)) {
        ShowJumpRun(false);
    }
}

} // namespace varnok
