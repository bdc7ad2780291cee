/*
 * Raises an item's level in one of two ways, by spending other items or by spending gold alone.
 * Each way first computes its result without touching the player, PreviewLevelUp for materials and
 * PlanGoldLevelUp for gold, then has its own check, and is turned into a LevelUpOutcome.
 * ApplyLevelUp is the one place that carries an outcome out, and it tells the two ways apart by
 * the outcome's log category. It does not check the wallet, so the check has to pass beforehand on
 * the same item and the same numbers. The row lookups and RarityOf serve both ways.
 */
#include "rules/upgrades/EquipmentLevel.h"

#include <algorithm>

#include "base/Format.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kGold[] = "Gold";
constexpr char kTrainingPoint[] = "TrainingPoint";

// Coins buy the experience of a level-5 common item of one star, for its price and a fixed surcharge.
constexpr int kGoldUnitGrade = 1;
constexpr int kGoldUnitRarity = 1;
// Rows are indexed from 0, so index 4 is the row of level 5.
constexpr int kGoldUnitIndex = 4;
constexpr int64_t kGoldUnitSurcharge = 5000;

const EnchantmentTable* RowAt(std::span<const EnchantmentTable> rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

/// The highest level, as the row of the item's level gives it.
int MaxLevelAt(std::span<const EnchantmentTable> rows, int level) {
    const EnchantmentTable* row = RowAt(rows, level - 1);
    // A level without a row of its own falls back to the maximum in the first row, and to 0 when
    // there are no rows.
    return row ? row->maxLevel : MaxLevelOf(rows);
}

void ReportLevelUp(UserData& userData, int level, int materialCount) {
    const GuideChart& steps = CDataManager::dicGuideMissionTable;
    // A step about one level counts the level reached; a step about any item counts the materials spent.
    const GuideMissionTable* step = FindGuideStep(userData, steps);
    // Without a current step this takes the other branch, which reports the materials.
    if (step && step->missionObjectId != CGuideMissionManager::kAnyObject) {
        ReportGuideActionUpThanId(userData, steps, "Equipment_Menu_Level", level, 1, false);
    } else {
        ReportGuideAction(userData, steps, "Equipment_Menu_Enchantment_Count", CGuideMissionManager::kAnyObject,
                          materialCount, false);
    }
    // The count is cast to an unsigned type, where a negative number would turn into a huge one,
    // so it is held at 0 or above first.
    AdvanceMission(userData, CDataManager::dicMissionTable, "Daily_Equipment_Enchantment",
                   static_cast<uint64_t>(std::max(materialCount, 0)));
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(
            eLobbyContentStateType_Once::Mission);
    }
}

/// Takes the items out of the bag by identity.
void RemoveFromBag(UserData& userData, const ItemList& items) {
    std::erase_if(userData.liItemDatas,
                  [&](const ItemPtr& owned) { return std::ranges::find(items, owned) != items.end(); });
}

} // namespace

// Rarity is the minGrade of the base row, not the item's present grade. It is the second key,
// after the grade, in both the level chart and the grade-up chart.
int RarityOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return base ? base->minGrade : 0;
}

std::span<const EnchantmentTable> FindLevelRows(int grade, int rarity) {
    const auto* byRarity = CDataManager::dicEnchantmentTable.Find(grade);
    const std::vector<EnchantmentTable>* rows = byRarity ? byRarity->Find(rarity) : nullptr;
    return rows ? std::span<const EnchantmentTable>(*rows) : std::span<const EnchantmentTable>();
}

std::span<const EnchantmentTable> FindLevelRows(const ItemData& item) {
    return FindLevelRows(item.grade, RarityOf(item));
}

int MaxLevelOf(std::span<const EnchantmentTable> rows) {
    // The first row speaks for the whole list, which is right as long as the rows agree on
    // maxLevel.
    return rows.empty() ? 0 : rows.front().maxLevel;
}

int NeedToLeave(std::span<const EnchantmentTable> rows, int level) {
    // The row of a level holds the cost of arriving there, so leaving level 1 reads index 1, the
    // row of level 2. With 30 rows, level 29 reads index 29 and level 30 finds none.
    const EnchantmentTable* row = RowAt(rows, level);
    return row ? row->levelExp : 0;
}

// Each turn of the loop fills one bar or ends inside it, and leaves one segment for the display.
// From level 3 with 40 experience and 150 gained, where the needs are 100 and then 120, the first
// segment runs 40 to 100 and 90 remain; the second runs 0 to 90 at level 4, and the walk ends
// there. Nothing gained means no segments.
ExpWalk WalkExperience(std::span<const EnchantmentTable> rows, int level, int exp, int64_t gained) {
    const int maxLevel = MaxLevelOf(rows);
    ExpWalk walk{.level = level, .exp = exp};
    while (gained > 0 && walk.level < maxLevel && RowAt(rows, walk.level)) {
        const int need = NeedToLeave(rows, walk.level);
        // The sum is 64-bit because gained is, and it is narrowed to int only once it is known to
        // be below the need.
        const int64_t sum = walk.exp + gained;
        if (sum < need) {
            walk.segments.push_back({walk.level, walk.exp, static_cast<int>(sum), need});
            walk.exp = static_cast<int>(sum);
            break;
        }
        walk.segments.push_back({walk.level, walk.exp, need, need});
        gained = sum - need;
        ++walk.level;
        walk.exp = 0;
    }
    // The maximum comes from the row of the starting level. With no rows at all it is 0, so the
    // item counts as being at its maximum and its experience is shown as 0.
    walk.isMax = walk.level >= MaxLevelAt(rows, level);
    if (walk.isMax) {
        walk.exp = 0;
    }
    walk.needExp = walk.isMax ? 0 : NeedToLeave(rows, walk.level);
    return walk;
}

LevelUpPreview PreviewLevelUp(const ItemData& target, const ItemList& materials) {
    LevelUpPreview preview{.materialCount = static_cast<int>(materials.size())};
    for (const ItemPtr& material : materials) {
        const EnchantmentTable* row = RowAt(FindLevelRows(*material), material->itemLevel - 1);
        // A material without a row adds no experience and no cost, yet it stays in materialCount,
        // which was set from the size of the list.
        if (!row) {
            continue;
        }
        preview.allExp += row->materialExp;
        preview.price += row->priceValue;
        preview.trainingPoint += row->consumeTraningPoint;
    }
    preview.walk = WalkExperience(FindLevelRows(target), target.itemLevel, target.itemExp, preview.allExp);
    return preview;
}

std::optional<Refusal> CheckLevelUpPreview(const ItemData& target) {
    // Uses the maximum in the row of the item's own level, as the end of WalkExperience does.
    if (target.itemLevel >= MaxLevelAt(FindLevelRows(target), target.itemLevel)) {
        return Refusal{TextId::AlreadyMaxLevel};
    }
    return std::nullopt;
}

std::optional<Refusal> CheckLevelUp(const UserData& userData, const ItemData& target, const LevelUpPreview& preview) {
    if (target.itemLevel == MaxLevelOf(FindLevelRows(target))) {
        return Refusal{TextId::LevelUpAtMax};
    }
    // This covers an empty choice as well as materials that are all worth nothing.
    if (preview.allExp == 0) {
        return Refusal{TextId::ChooseLevelUpMaterials};
    }
    if (!userData.coinData.IsPossiblePurchase(kGold, preview.price)) {
        return Refusal{TextId::NotEnoughMaterialGold};
    }
    if (!userData.coinData.IsPossiblePurchase(kTrainingPoint, preview.trainingPoint)) {
        return Refusal{TextId::NotEnoughMedals};
    }
    return std::nullopt;
}

LevelUpOutcome MaterialLevelUp(const LevelUpPreview& preview, const ItemList& materials) {
    // The outcome keeps its own list of the materials, which ApplyLevelUp needs both to empty the
    // bag and to write the log.
    return {.level = preview.walk.level,
            .exp = preview.walk.exp,
            .price = preview.price,
            .trainingPoint = preview.trainingPoint,
            .materialCount = preview.materialCount,
            .materials = materials,
            .desc = eLogCategory::EquipmentLevelUp};
}

void ApplyLevelUp(UserData& userData, const ItemPtr& target, const LevelUpOutcome& outcome) {
    const bool isGoldOnly = outcome.desc == eLogCategory::EquipmentNonMaterialGoldLevelUp;
    // A gold plan that bought nothing and moved nothing ends here, before the missions are told or
    // anything is saved. Outcomes from materials are not tested this way.
    if (isGoldOnly && target->itemLevel == outcome.level && target->itemExp == outcome.exp) {
        return;
    }
    ReportLevelUp(userData, outcome.level, outcome.materialCount);
    const Json removed = LogCategory::GetLogItems(outcome.materials);
    RemoveFromBag(userData, outcome.materials);
    const std::span<const EnchantmentTable> rows = FindLevelRows(*target);
    target->itemLevel = outcome.level;
    // Gold plans can arrive at the maximum with experience left over, so it is cleared here and
    // not trusted to be 0.
    target->itemExp = outcome.level >= MaxLevelAt(rows, outcome.level) ? 0 : outcome.exp;
    userData.coinData.ConsumeCoin(kGold, outcome.price);
    // Gold alone costs no training points, so that coin is left untouched.
    if (!isGoldOnly) {
        userData.coinData.ConsumeCoin(kTrainingPoint, outcome.trainingPoint);
    }
    const std::string name = LogCategory::GetEquipName(target->itemId);
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::EquipLevelUp, outcome.desc), name);
    userData.SetInventoryData(
        true,
        LogCategory::EquipUpdate(eLogCategory::EquipLevelUp, outcome.desc, LogCategory::GetLogItems(target), removed),
        name);
}

// Buys whole units until the bar is full, carries the surplus over and goes on to the next level.
// With units of 50 and a need of 120, three units give 150, and the next level starts at 30. A bar
// already full is passed without buying. Nothing is spent here: the price only adds up in the
// plan.
GoldLevelUp PlanGoldLevelUp(const UserData& userData, const ItemData& target) {
    const std::span<const EnchantmentTable> rows = FindLevelRows(target);
    const EnchantmentTable* unit = RowAt(FindLevelRows(kGoldUnitGrade, kGoldUnitRarity), kGoldUnitIndex);
    GoldLevelUp plan{.level = target.itemLevel, .exp = target.itemExp};
    if (!unit) {
        return plan;
    }
    // Every unit carries the surcharge, so a row price of 1000 makes each unit cost 6000.
    const int64_t unitPrice = unit->priceValue + kGoldUnitSurcharge;
    const int64_t gold = userData.coinData.GetCurrentCoin(kGold);
    const int maxLevel = MaxLevelOf(rows);
    while (plan.level <= maxLevel - 1 && RowAt(rows, plan.level)) {
        const int need = NeedToLeave(rows, plan.level);
        while (plan.exp < need) {
            // Tests the whole price so far plus one more unit. When gold runs out in the middle of
            // a bar, the units already bought stay in the plan as partial experience.
            if (gold < plan.price + unitPrice) {
                return plan;
            }
            plan.price += unitPrice;
            plan.boughtExp += unit->materialExp;
            plan.exp += unit->materialExp;
            ++plan.units;
            plan.isBought = true;
        }
        plan.exp -= need;
        ++plan.level;
    }
    return plan;
}

std::optional<Refusal> CheckGoldLevelUp(const ItemData& target, const GoldLevelUp& plan) {
    if (target.itemLevel == MaxLevelOf(FindLevelRows(target))) {
        return Refusal{TextId::LevelUpAtMax};
    }
    if (!plan.isBought) {
        return Refusal{TextId::NotEnoughGoldForUnit};
    }
    return std::nullopt;
}

Refusal GoldLevelUpQuestion(const ItemData& target, const GoldLevelUp& plan) {
    const std::span<const EnchantmentTable> rows = FindLevelRows(target);
    const std::string price = Define::GetThousandCutValue(plan.price);
    if (plan.level == MaxLevelOf(rows)) {
        // At the maximum there is no next bar, so the last one is shown as full. For a maximum of
        // 30 this reads index 29, the row of level 30.
        const int need = NeedToLeave(rows, plan.level - 1);
        return Refusal{TextId::GoldLevelUpToMax, {plan.level, need, need, price}};
    }
    return Refusal{TextId::GoldLevelUpToLevel, {plan.level, plan.exp, NeedToLeave(rows, plan.level), price}};
}

LevelUpOutcome GoldOnlyLevelUp(const GoldLevelUp& plan) {
    // The units bought stand in for the count of materials, so guide and missions advance by them.
    // The list of materials stays empty, and nothing leaves the bag.
    return {.level = plan.level,
            .exp = plan.exp,
            .price = plan.price,
            .materialCount = plan.units,
            .desc = eLogCategory::EquipmentNonMaterialGoldLevelUp};
}

bool CanGradeUpgrade(const ItemData& item) {
    return item.grade <= Define::kTopGrade && item.itemLevel >= MaxLevelOf(FindLevelRows(item));
}

} // namespace varnok
