/*
 * Fills the last bar of an item with the experience of other items, then raises its grade.
 * FindGradeUpStep tells which of the two the item is ready for. For the bar, PreviewGradeFill sums
 * up the materials, CheckGradeFill tests the wallet against that sum and ApplyGradeFill spends it;
 * for the rise, CheckGradeUp comes before ApplyGradeUp. The Apply functions test nothing
 * themselves, so the matching check must have passed on the same item and numbers.
 */
#include "rules/upgrades/EquipmentGrade.h"

#include <algorithm>

#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/missions/Missions.h"
#include "rules/upgrades/EquipmentLevel.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kGold[] = "Gold";
constexpr char kTrainingPoint[] = "TrainingPoint";
/// The filters of the rarities follow the plain ones, three places on.
constexpr int kGradeUpSettingOffset = 3;

template <typename Row>
const Row* RowAt(std::span<const Row> rows, int index) {
    // The signed size matters: index -1, which a level of 0 gives, must compare as negative and
    // not as a huge number.
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

} // namespace

std::span<const GradeUpTable> FindGradeUpRows(int grade, int rarity) {
    const auto* byRarity = CDataManager::dicGradeUpTable.Find(grade);
    const std::vector<GradeUpTable>* rows = byRarity ? byRarity->Find(rarity) : nullptr;
    // The span only views the chart's own vector, so it must not outlive a change of the chart.
    return rows ? std::span<const GradeUpTable>(*rows) : std::span<const GradeUpTable>();
}

int FinalBarNeed(const ItemData& item) {
    const GradeUpTable* row = RowAt(FindGradeUpRows(item.grade, RarityOf(item)), item.itemLevel - 1);
    return row ? row->levelExp : 0;
}

const GradeUpFinalCostTable* FindGradeUpCost(const ItemData& item) {
    // The chart is keyed by the grade to be reached: an item of grade 3 pays by row 4.
    return CDataManager::dicGradeUpFinalCostTable.Find(item.grade + 1);
}

eMaterialSetting GradeUpMaterialSetting(int rarity) {
    return static_cast<eMaterialSetting>(rarity + kGradeUpSettingOffset);
}

eGradeUpStep FindGradeUpStep(const ItemData& item) {
    const std::span<const GradeUpTable> rows = FindGradeUpRows(item.grade, RarityOf(item));
    const bool isBarFull = item.itemExp >= FinalBarNeed(item);
    // Without rows the need is 0 and the bar counts as full, so the test for empty rows is needed,
    // and it must stand before back(). If the last row asks for level 30 and the need is 500, an
    // item at level 30 with 499 still takes material, and with 500 it may rise.
    const bool isPossibleGradeUp = !rows.empty() && item.itemLevel == rows.back().gradeUpItemLevel && isBarFull;
    // The number of grades in the chart stands for the highest grade, which holds while they are
    // numbered from 1 without a gap.
    const bool isGradeMax = item.grade == static_cast<int>(CDataManager::dicGradeUpTable.size()) && isBarFull;
    if (isPossibleGradeUp && isGradeMax) {
        return eGradeUpStep::GradeMax;
    }
    return isPossibleGradeUp ? eGradeUpStep::GradeUp : eGradeUpStep::AddMaterial;
}

GradeFill PreviewGradeFill(const ItemData& target, const ItemList& materials) {
    GradeFill fill{.materialCount = static_cast<int>(materials.size()), .exp = target.itemExp};
    for (const ItemPtr& material : materials) {
        const int rarity = RarityOf(*material);
        // The two charts are asked separately, so a material missing from one still counts for
        // what the other gives.
        if (const GradeUpTable* row = RowAt(FindGradeUpRows(material->grade, rarity), material->itemLevel - 1)) {
            fill.exp += row->materialExp;
            fill.price += row->priceValue;
        }
        const std::span<const EnchantmentTable> levelRows = FindLevelRows(material->grade, rarity);
        if (const EnchantmentTable* row = RowAt(levelRows, material->itemLevel - 1)) {
            fill.trainingPoint += row->consumeTraningPoint;
        }
    }
    fill.needExp = FinalBarNeed(target);
    // An item with 80 and materials worth 50, against a need of 100, gives exp 130, allExp 100 and
    // a full bar.
    fill.allExp = std::min(fill.exp, fill.needExp);
    fill.isFull = fill.allExp >= fill.needExp;
    return fill;
}

std::optional<Refusal> CheckGradeFill(const UserData& userData, const GradeFill& fill) {
    // The count is tested and not the experience, because fill.exp already starts from the item's
    // own.
    if (fill.materialCount == 0) {
        return Refusal{TextId::ChooseMaterialsFirst};
    }
    if (!userData.coinData.IsPossiblePurchase(kGold, fill.price)) {
        return Refusal{TextId::NotEnoughMaterialGold};
    }
    if (!userData.coinData.IsPossiblePurchase(kTrainingPoint, fill.trainingPoint)) {
        return Refusal{TextId::NotEnoughMedals};
    }
    return std::nullopt;
}

void ApplyGradeFill(UserData& userData, const ItemPtr& target, const ItemList& materials, const GradeFill& fill) {
    SaveTogether together(userData);
    std::erase_if(userData.liItemDatas,
                  [&](const ItemPtr& owned) { return std::ranges::find(materials, owned) != materials.end(); });
    // Assigned, not added, since the preview began with the item's own experience.
    target->itemExp = fill.exp;
    userData.coinData.ConsumeCoin(kGold, fill.price);
    userData.coinData.ConsumeCoin(kTrainingPoint, fill.trainingPoint);
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::EquipGradeUp, eLogCategory::AddFinalMaterial));
    userData.SetInventoryData(true, LogCategory::EquipRemove(eLogCategory::EquipGradeUp, eLogCategory::AddFinalMaterial,
                                                             LogCategory::GetLogItems(materials)));
}

std::optional<Refusal> CheckGradeUp(const UserData& userData, const ItemData& target) {
    const GradeUpFinalCostTable* cost = FindGradeUpCost(target);
    if (!cost) {
        return Refusal{TextId::NotEnoughCoin, {std::string()}};
    }
    if (!userData.coinData.IsPossiblePurchase(cost->priceType, cost->priceValue)) {
        return Refusal{TextId::NotEnoughCoin, {cost->priceType}};
    }
    if (!userData.coinData.IsPossiblePurchase(kTrainingPoint, cost->trainingPoint)) {
        return Refusal{TextId::NotEnoughMedals};
    }
    return std::nullopt;
}

void ApplyGradeUp(UserData& userData, const ItemPtr& target) {
    SaveTogether together(userData);
    // Must be looked up before the grade rises, or it would give the price of the following grade.
    // The result is used without a test, so CheckGradeUp must have found a row first.
    const GradeUpFinalCostTable& cost = *FindGradeUpCost(*target);
    AdvanceMission(userData, CDataManager::dicMissionTable, "Weekly_Equipment_Upgrade", 1);
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(
            eLobbyContentStateType_Once::Mission);
    }
    userData.coinData.ConsumeCoin(cost.priceType, cost.priceValue);
    userData.coinData.ConsumeCoin(kTrainingPoint, cost.trainingPoint);
    ++target->grade;
    // Whatever the bar held beyond its need is dropped here and does not pass to the new grade.
    target->itemExp = 0;
    target->itemLevel = 1;
    userData.SetInventoryData(true, LogCategory::EquipUpdate(eLogCategory::EquipGradeUp, eLogCategory::EquipmentGradeUp,
                                                             LogCategory::GetLogItems(target), {}));
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::EquipGradeUp, eLogCategory::EquipmentGradeUp));
}

} // namespace varnok
