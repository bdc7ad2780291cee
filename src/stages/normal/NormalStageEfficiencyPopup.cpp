/*
 * Shows what repeating a stage yields and steps to its neighbours. SetNormalStageEfficiencyPopup
 * stores the road and the stage, then fills the labels and the coin list. StepTo checks a
 * neighbouring stage and calls that method again, so the open popup is refilled in place.
 */
#include "stages/normal/NormalStageEfficiencyPopup.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stages/RoadRewards.h"
#include "stages/entry/StageLooks.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Level 44 still shows beginnerBuffRoot; from level 45 on beginnerBuffText takes its place.
constexpr int kFirstSeasonedLevel = 45;

} // namespace

void CoinEfficiencyInfo::SetCoinEfficiencyInfo(std::string_view priceType, std::span<const int64_t> values) {
    priceTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(priceType));
    priceNameText.SetText(Define::GetPriceTypeName(priceType));
    for (size_t index = 0; index < values.size(); ++index) {
        // at() throws when there are more values than labels; with fewer, the remaining labels
        // keep their text.
        coinEffiencyValues.at(index).SetText(Define::GetThousandCutValue(values[index]));
    }
}

void NormalStageEfficiencyPopup::SetNormalStageEfficiencyPopup(const StageTable& stageTable,
                                                               eStageBattleType selectedStageBattleType) {
    road = Road(selectedStageBattleType);
    stageNumber = stageTable.stage_TableId;
    mapImage.SetSprite(MapPreviewOf(stageTable));
    stageNameText.SetText(StageNameOf(stageTable));
    clearTimeText.SetText(Define::GetClockTimeString_WithoutHour(road.BestTime(CDataManager::userData(), stageNumber)));

    const bool isBeginner = CDataManager::userData().playerData.level < kFirstSeasonedLevel;
    beginnerBuffRoot.SetActive(isBeginner);
    beginnerBuffText.SetActive(!isBeginner);
    SetCoinEfficiencyValues();
}

void NormalStageEfficiencyPopup::SetCoinEfficiencyValues() {
    // Without this, the coins of the stage shown before would stay above the new ones.
    coinEfficiencyInfos.Clear();
    for (const CoinYield& yield :
         GetStageYields(CDataManager::userData(), road, stageNumber, RewardRates::OfPlayer(CDataManager::userData()))) {
        Spawn<CoinEfficiencyInfo>(coinEfficiencyInfos.Content()).SetCoinEfficiencyInfo(yield.coinType, yield.values);
    }
}

void NormalStageEfficiencyPopup::StepTo(int stageId) {
    // Tested first, so the checks below see only ids from 1 to StageCount(). On a road of 100
    // stages, 0 and 101 both end here.
    if (stageId < 1 || stageId > road.StageCount()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::EndOfRoad));
    } else if (!road.IsOpen(CDataManager::userData(), stageId)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::StageNotReached));
    } else if (!road.HasBestTime(CDataManager::userData(), stageId)) {
        ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::ClearFirst), StageNameOf(Road().Row(stageId))));
    } else {
        // The call replaces road while it holds this row, so Row() must refer to the table and not
        // to something inside road.
        SetNormalStageEfficiencyPopup(road.Row(stageId), road.type());
    }
}

} // namespace varnok
