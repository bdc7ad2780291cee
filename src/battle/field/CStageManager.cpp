/*
 * Deals a stage's foes out to three ground tiles and slides these leftward past a hero who stands
 * still. SetStage must run first: it creates the foes inactive, in chart order, and fills the
 * tiles. DoUpdate then moves the tiles and, once the middle one is half a width past, sends the
 * left one round to the right, wakes its foes and refills the tile just passed. Two indexes run
 * along the same list, one for placing foes and one for fighting them.
 */
#include "battle/field/CStageManager.h"

#include "battle/CGameManager.h"
#include "battle/overlay/Ui_Game.h"
#include "battle/popups/AppearBossDirectionPopup.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr float kThousandth = 0.001f;
constexpr float NEXT_MOVEMAP_POS = -MapView::kTileWidth / 2;
/// Of the distances in the chart, a tile covers this many, about its middle.
constexpr int kDistancePerTile = 16;

} // namespace

void StageMap::SetMonsterWave(EnemyBase& enemy, float xPos) {
    liEnemies.push_back(&enemy);
    enemy.SetParent(*this);
    enemy.SetPosition({xPos, 0});
}

void StageMap::ActivateWave() {
    for (EnemyBase* enemy : liEnemies) {
        enemy->SetActive(true);
    }
}

void CStageManager::SetStage(int stageId, eStageBattleType stageBattleType) {
    DEFAULT_GAMESPEED = static_cast<float>(CDataManager::GetConst("Default_Move_Speed")) * kThousandth;
    kind = &StageKindOf(stageBattleType);
    stageTable = &kind->Row(stageId);
    PlaySound(kind->Music(stageId));

    mapView = &Add<MapView>(stageTable->mapName, *CGameManager::Instance().mainCamera);
    for (const Place place : {Left, Center, Right}) {
        liStageMaps[place] = &Add<StageMap>();
        liStageMaps[place]->SetPosition({static_cast<float>(place - Center) * MapView::kTileWidth, MapView::kGroundY});
    }
    SetMonster();
    InitMonsterWave();
}

void CStageManager::DoUpdate(float deltaTime) {
    if (isWaveStop) {
        return;
    }
    const float heroSpeed = CGameManager::Instance().characterStatus.moveSpeed;
    // The buff multiplies the stage's own speed only; the hero's speed and the extra between waves
    // are added as they are.
    const float step = (heroSpeed + DEFAULT_GAMESPEED * moveSpeedBuff + betweenWaveSpeed) * deltaTime;
    // Rotating before the shift lets all three tiles take the same step, so no gap opens between
    // them.
    if (liStageMaps[Center]->Position().x <= NEXT_MOVEMAP_POS) {
        RotateTiles();
        SetContinueMonsterWave();
    }
    for (StageMap* tile : liStageMaps) {
        tile->SetPosition(tile->Position() - Vec2{step, 0});
    }
    mapView->Scroll(step);
}

EnemyBase* CStageManager::GetCurrentEnemy() {
    const size_t count = liMonsters.size();
    if (currentEnemyIndex >= count) {
        return nullptr;
    }
    if (EnemyBase* enemy = liMonsters[currentEnemyIndex]; enemy->IsLive() && !enemy->isDead()) {
        return enemy;
    }
    // Asking has an effect: a fallen foe moves the index on by one. With 5 foes, the fall of the
    // fourth makes it 4, reports progress 4/5 and, as number 5 is the last, may announce a boss.
    ++currentEnemyIndex;
    Ui_Game::actUpdateStageProgressState(static_cast<float>(currentEnemyIndex) / static_cast<float>(count));
    if (currentEnemyIndex == count) {
        return nullptr;
    }
    const size_t number = currentEnemyIndex + 1;
    if (number == count && IsBossStage(*stageTable) && kind->announcesBoss) {
        AnnounceBoss();
    }
    // The chart counts foes from 1, hence the number and not the index.
    isFlyMoveWaveMonsterState =
        std::ranges::count(stageTable->liFlyMoveWaveMonsterIndexs, static_cast<int>(number)) > 0;
    return liMonsters[currentEnemyIndex];
}

int64_t CStageManager::GetJumpRunDistance() const {
    const std::vector<int>& distances = stageTable->liEnemyDistances;
    // Needs a foe before the current one: at index 0 the subtraction wraps round and at() throws.
    return distances.at(currentEnemyIndex) - distances.at(currentEnemyIndex - 1);
}

bool CStageManager::IsStageOver() const {
    return currentEnemyIndex >= liMonsters.size() || (isEndWave && liMonsters.back()->isDead());
}

void CStageManager::SetBetweenWaveSpeed(bool isBetweenWave, float flyMoveSpeed) {
    // Between waves 5000 adds 5 to the speed; otherwise the value counts as it stands, so 0 ends
    // the boost.
    betweenWaveSpeed = isBetweenWave ? flyMoveSpeed * kThousandth : flyMoveSpeed;
}

void CStageManager::UpdatePreviewWaveAttribute(bool isOn) {
    previewWaveAttribute.SetActive(isOn);
    if (isOn) {
        previewWaveAttribute.SetPreviewWaveAttribute(true, liMonsters.at(currentEnemyIndex)->monsterInfo.attribute);
    }
}

void CStageManager::SetMonster() {
    const StageTable& row = *stageTable;
    for (size_t index = 0; index < row.liEnemyIds.size(); ++index) {
        EnemyBase& enemy = Add<EnemyBase>(row.liEnemyIds[index]);
        enemy.SetMonster(row.liEnemyHps.at(index), row.liEnemyDamages.at(index), row.liEnemyHpLines.at(index),
                         static_cast<int>(index));
        enemy.SetActive(false);
        liMonsters.push_back(&enemy);
    }
}

void CStageManager::InitMonsterWave() {
    // PlaceWave deals foes in order, so the left tile comes last: it is the first to go round to
    // the right, and its foes sleep until then.
    for (const Place place : {Center, Right}) {
        PlaceWave(*liStageMaps[place]);
        liStageMaps[place]->ActivateWave();
    }
    isEndWave = liMonsters.size() == 1 && isLastMap();
    PlaceWave(*liStageMaps[Left]);
}

void CStageManager::SetContinueMonsterWave() {
    if (!isLastMap()) {
        liStageMaps[Right]->ActivateWave();
    }
    if (maxEnemyIndexInMap >= liMonsters.size()) {
        isEndWave = true;
        return;
    }
    // Without this the tile's next ActivateWave would switch its former foes on again.
    liStageMaps[Left]->Clear();
    PlaceWave(*liStageMaps[Left]);
}

void CStageManager::PlaceWave(StageMap& tile) {
    for (; maxEnemyIndexInMap < liMonsters.size(); ++maxEnemyIndexInMap) {
        // Tile 1 is centred on distance 16: a foe at 24 stands on its edge at 8, while one at 25
        // gives 9 and waits for the next tile.
        const int x = stageTable->liEnemyDistances.at(maxEnemyIndexInMap) - kDistancePerTile * mapCount;
        if (x > kDistancePerTile / 2) {
            ++mapCount;
            return;
        }
        tile.SetMonsterWave(*liMonsters[maxEnemyIndexInMap], static_cast<float>(x));
    }
}

void CStageManager::RotateTiles() {
    liStageMaps[Left]->SetPosition(liStageMaps[Right]->Position() + Vec2{MapView::kTileWidth, 0});
    std::ranges::rotate(liStageMaps, liStageMaps.begin() + Center);
}

void CStageManager::AnnounceBoss() const {
    OpenPopup<AppearBossDirectionPopup>().SetAppearBossDirectionPopup(
        CDataManager::GetStrTableLocale(stageTable->bossNameId),
        CDataManager::GetStrTableLocale(stageTable->bossDescId));
}

} // namespace varnok
