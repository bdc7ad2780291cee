/*
 * Fills the stage preview from one table row and the player's progress on the given road.
 * SetStagePreview draws the scenery, names and best time, then leaves the coins to DrawCoins and
 * the event coin to DrawEventCoin. No progress is remembered between calls, so the preview must be
 * set again after the selection or a clear changes.
 */
#include "stages/normal/StagePreview.h"

#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "rules/stages/RoadRewards.h"
#include "stages/entry/StageLooks.h"

namespace varnok {

void StagePreview::SetStagePreview(const Road& road, const StageTable& row) {
    const int stageId = row.stage_TableId;
    Root().SetFlag("hard", road.IsHard());
    mapImage.SetSprite(MapPreviewOf(row));
    leaderImage.SetSprite(LeaderPictureOf(row));
    attributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.stageAttribute));
    stageNameText.SetText(StageNameOf(row));
    bossNameText.SetText(IsBossStage(row) ? CDataManager::GetStrTableLocale(row.bossNameId) : "");
    clearTimeText.SetText(road.HasBestTime(CDataManager::userData(), stageId)
                              ? Define::GetClockTimeString_WithoutHour(road.BestTime(CDataManager::userData(), stageId))
                              : "-");
    DrawCoins(road, row);
    DrawEventCoin(row);
    rewardItemRoot.SetActive(row.dropBoxCountMax > 0);
    // Grades count from 1 and markers from 0: a range of 2 to 4 lights indexes 1, 2 and 3.
    for (int grade = 1; grade <= std::ssize(rewardItemGrades); ++grade) {
        rewardItemGrades[grade - 1].SetActive(row.dropBoxGradeMin <= grade && grade <= row.dropBoxGradeMax);
    }
}

void StagePreview::DrawCoins(const Road& road, const StageTable& row) {
    const bool isCleared = road.IsCleared(CDataManager::userData(), row.stage_TableId);
    trainingPointReward.SetText(Define::GetThousandCutValue(row.rewardTrainingPoint));
    goldReward.SetText(Define::GetThousandCutValue(AverageGold(row)));
    // An uncleared stage always shows its first-clear gems; afterwards only a boss stage with a
    // non-zero `rewardGem` shows any.
    gemReward.SetActive(!isCleared || (IsBossStage(row) && row.rewardGem != 0));
    gemReward.SetFlag("once", !isCleared);
    gemReward.SetText(Define::GetThousandCutValue(isCleared ? row.rewardGem : row.firstRewardGem));
    demonSoulReward.SetActive(road.IsHard() && row.rewardDemonSoul != 0);
    demonSoulReward.SetText(Define::GetThousandCutValue(row.rewardDemonSoul));
}

void StagePreview::DrawEventCoin(const StageTable& row) {
    const size_t count = row.liEventRewardTypes.size();
    // The last entry of the list is the one asked for. The check for zero comes first because
    // `count - 1` on an unsigned zero would wrap to a huge index.
    const std::optional<RewardLine> line = count > 0 ? FindEventCoinLine(row, count - 1) : std::nullopt;
    eventCoinReward.SetActive(line && line->amount != 0);
    if (line) {
        const std::string& nameId = CDataManager::dicCoinsTable.At(line->coinType).coinNameDescId;
        eventCoinReward.SetString("icon", CSpriteManager::GetDynamicSprites(line->coinType));
        eventCoinReward.SetString("name", CDataManager::GetStrTableLocale(nameId));
        eventCoinReward.SetText(Define::GetThousandCutValue(line->amount));
    }
}

} // namespace varnok
