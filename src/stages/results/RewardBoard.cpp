/*
 * Turns a payout into a row of animated cells. Show drops the cells of the last payout, then adds
 * one DropCoin per reward line and one DropItem per drop, each through AddCell, which spawns,
 * records and animates it. The number of recorded cells sets each start delay, so coins spring up
 * before items.
 */
#include "stages/results/RewardBoard.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Tween.h"

namespace varnok {
namespace {

constexpr int kPlainFrame = -1;
constexpr float kSpringSeconds = 0.25f;
constexpr float kSpringGapSeconds = 0.08f;

} // namespace

void DropCoin::SetDropCoin(const std::string& dropCoinType, int64_t dropCoinValue, int eventValue) {
    dropCoinImage.SetSprite(CSpriteManager::GetDynamicSprites(dropCoinType));
    dropCoinTitleText.SetText(
        dropCoinType == RewardLine::kExperience
            ? CDataManager::GetStrExTableLocale(TextId::Experience)
            : CDataManager::GetStrTableLocale(CDataManager::dicCoinsTable.At(dropCoinType).coinNameDescId));
    // 300 with an event value of 2 shows 600 beside an "x2" mark; at 1 the mark is hidden.
    dropCoinValueText.SetText(Format("{0:#,###}", SaturatingMultiply(dropCoinValue, eventValue)));
    dropCoinEventGO.SetActive(eventValue > 1);
    dropCoinEventGO.SetText(Format("x{0}", eventValue));
}

void DropItem::SetDropItem(const EquipmentStatTable& equipmentStatTable, bool isGain, bool isAutoSelling,
                           int64_t gainGoldValue) {
    const EquimentNameTable& names = CDataManager::dicEquipmentNameTable.At(equipmentStatTable.equipment_Id);
    itemGradeImage.SetSprite(Define::GetGradeBg(equipmentStatTable.minGrade, kPlainFrame));
    itemImage.SetSprite(CSpriteManager::GetDynamicSprites(names.resourceName));
    mingradeStarView->SetStar(equipmentStatTable.grade);
    Root().SetString("name", CDataManager::GetStrTableLocale(names.equipmentName_TitleId));
    gainGoldValueText.SetText(Define::GetThousandCutValue(gainGoldValue));
    // A kept item shows neither overlay; `isAutoSelling` tells a sold item from a lost one.
    nonGainItemRoot.SetActive(!isGain && isAutoSelling);
    nonAutoSellingRoot.SetActive(!isGain && !isAutoSelling);
}

template <class Cell>
Cell& RewardBoard::AddCell() {
    Cell& cell = Spawn<Cell>(itemsRoot);
    cells.push_back(&cell);
    cell.Root().SetScale({0, 0});
    // The new cell is already counted, so the first waits 0.08 s and the third 0.24 s.
    tween::Scale(cell, cell.Root(), {1, 1}, kSpringSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kSpringGapSeconds * static_cast<float>(cells.size()));
    return cell;
}

void RewardBoard::Show(const StagePayout& payout) {
    // The list is emptied as the old cells are destroyed, so it keeps no dangling pointers and the
    // delays start over.
    for (Widget* cell : std::exchange(cells, {})) {
        cell->Destroy();
    }
    for (const RewardLine& line : payout.lines) {
        AddCell<DropCoin>().SetDropCoin(line.coinType, line.amount, line.eventValue);
    }
    for (const Drop& drop : payout.drops) {
        // An empty `soldFor` means the item was kept; a price, even 0, means it was sold.
        AddCell<DropItem>().SetDropItem(*drop.row, !drop.soldFor, drop.soldFor.has_value(), drop.soldFor.value_or(0));
    }
}

} // namespace varnok
