/*
 * Raises an item past the last plain grade in exchange for gold and an order of materials and
 * tickets, and may open a random passive on the way. IsOffered decides whether the item qualifies,
 * CheckMaterial and CheckTicket guard each addition to the order, and Check tests the finished
 * order and the gold. Apply relies on Check having passed: it takes payment, raises the grade,
 * draws the passive and saves, leaving the order empty.
 */
#include "rules/upgrades/LimitUp.h"

#include <algorithm>

#include "base/Rand.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/upgrades/PotentialBands.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok::LimitUp {
namespace {

constexpr int kLastPlainGrade = 6;
constexpr int kFullLevelAtLastPlainGrade = 70;
constexpr char kGold[] = "Gold";
constexpr char kPriceKey[] = "{0}_Equipment_Limit_Price_Value_{1}";

} // namespace

std::optional<int> FindNeed(int grade) {
    // Outside this range there is no need at all, which callers treat as not allowed. Inside it
    // the need grows by one a grade: 1 at grade 6, 2 at grade 7.
    if (grade < kLastPlainGrade || grade >= kTopGrade) {
        return std::nullopt;
    }
    return grade - kLastPlainGrade + 1;
}

int64_t GetPrice(const ItemData& item) {
    const std::string key =
        Format(kPriceKey, Define::GetMinGradeEnglishKey(item.GetStatTable().minGrade), item.grade + 1);
    return CDataManager::GetConst(key);
}

const EquipmentStatTable* FindNextTable(const ItemData& item) {
    const std::vector<EquipmentStatTable>* grades = CDataManager::dicEquipmentStatTable.Find(item.itemId);
    if (!grades || grades->empty()) {
        return nullptr;
    }
    // Rows are expected to follow each other grade by grade from the minGrade of the first. At
    // grade 6 with a first row of 4, the index is 6 + 1 - 4 = 3. A negative result becomes a huge
    // unsigned number and fails the bounds test below.
    const size_t index = static_cast<size_t>(item.grade + 1 - grades->front().minGrade);
    return index < grades->size() ? &(*grades)[index] : nullptr;
}

// Only grades 7, 9 and 11 open a slot. Slot 0 is a real answer, so callers must test whether there
// is a value, not whether it is zero.
std::optional<size_t> FindOpenedSlot(int grade) {
    switch (grade) {
    case 7:
        return 0;
    case 9:
        return 1;
    case 11:
        return 2;
    default:
        return std::nullopt;
    }
}

bool IsOffered(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    if (!base || !FindNeed(item.grade)) {
        return false;
    }
    const EquipmentStatTable& row = item.GetStatTable();
    const auto first = row.dicLimitUpParts.find(kFirstGrade);
    if (first == row.dicLimitUpParts.end() || first->second.limitUpPassiveGroupId == 0) {
        return false;
    }
    // The last plain grade is measured by the grade-up chart and asks for level 70 with a full
    // bar; the grades above it ask only for the maximum level in the level chart.
    if (item.grade == kLastPlainGrade) {
        const auto* byRarity = CDataManager::dicGradeUpTable.Find(kLastPlainGrade);
        const auto* levels = byRarity ? byRarity->Find(row.minGrade) : nullptr;
        const auto top = levels
                             ? std::ranges::find(*levels, kFullLevelAtLastPlainGrade, &GradeUpTable::gradeUpItemLevel)
                             : std::vector<GradeUpTable>::const_iterator();
        // The test of levels must come first: without levels, top is an empty iterator that
        // belongs to no vector and may not be compared with end().
        if (!levels || top == levels->end()) {
            return false;
        }
        return item.itemLevel >= kFullLevelAtLastPlainGrade && item.itemExp >= top->levelExp;
    }
    const auto* byRarity = CDataManager::dicEnchantmentTable.Find(item.grade);
    const auto* levels = byRarity ? byRarity->Find(row.minGrade) : nullptr;
    return levels && !levels->empty() && item.itemLevel >= levels->front().maxLevel;
}

bool HasRoom(const ItemData& item, const Order& order) {
    const std::optional<int> need = FindNeed(item.grade);
    // Also false when the grade has no need, so nothing can be added for such an item.
    return need && order.Count() < *need;
}

std::optional<Refusal> CheckMaterial(const ItemData& item, const Order& order) {
    if (!HasRoom(item, order)) {
        return Refusal{TextId::LimitUpNeedMet};
    }
    return std::nullopt;
}

std::optional<Refusal> CheckTicket(const UserData& userData, const ItemData& item, const Order& order) {
    if (!HasRoom(item, order)) {
        return Refusal{TextId::LimitUpNeedMet};
    }
    if (userData.coinData[kTicket] <= 0) {
        return Refusal{TextId::NoLimitUpTicket};
    }
    return std::nullopt;
}

bool HasTicketLeft(const UserData& userData, const Order& order) {
    // Weighs the tickets already in the order against the wallet: with 2 owned and 2 in the order,
    // none is left.
    return order.tickets < userData.coinData[kTicket];
}

std::optional<Refusal> Check(const UserData& userData, const ItemData& item, const Order& order) {
    const std::optional<int> need = FindNeed(item.grade);
    // The count must match exactly. At grade 7 the need is 2, so an order of 1 or of 3 is refused.
    if (!need || order.Count() != *need) {
        return Refusal{TextId::LimitUpShort};
    }
    if (!userData.coinData.IsPossiblePurchase(kGold, GetPrice(item))) {
        return Refusal{TextId::NotEnoughMaterialGold};
    }
    return std::nullopt;
}

void Apply(UserData& userData, const ItemPtr& item, Order& order) {
    SaveTogether together(userData);
    // Read before the grade rises, because the price key depends on the grade.
    const int64_t price = GetPrice(*item);
    std::erase_if(userData.liItemDatas, [&](const ItemPtr& owned) {
        return std::ranges::find(order.materials, owned) != order.materials.end();
    });
    // The log entry must be made before the list is cleared, or it would name no materials.
    const Json removed = LogCategory::GetLogItems(order.materials);
    order.materials.clear();
    ++item->grade;
    // Only the experience starts again; the level is kept, unlike in a grade-up.
    item->itemExp = 0;
    userData.coinData.ConsumeCoin(kGold, price);
    if (order.tickets > 0) {
        userData.coinData.ConsumeCoin(kTicket, order.tickets);
    }
    order.tickets = 0;
    // Runs after the grade has risen, since slots go by the grade reached, and before the saves,
    // so that the drawn passive is part of what is saved and logged.
    CheckLimitUpFirstOpen(*item, item->grade);
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::EquipLimitUp, eLogCategory::EquipmentLimitUp));
    userData.SetInventoryData(true,
                              LogCategory::Log(eLogCategory::EquipLimitUp, eLogCategory::EquipmentLimitUp,
                                               LogCategory::GetLogItems(item), removed, true),
                              LogCategory::GetEquipName(item->itemId));
}

void CheckLimitUpFirstOpen(ItemData& item, int grade) {
    const std::optional<size_t> slot = FindOpenedSlot(grade);
    if (!slot) {
        return;
    }
    const EquipmentStatTable& row = item.GetStatTable();
    const auto part = row.dicLimitUpParts.find(grade);
    // A group id of 0 means that this grade grants no passive, and the item's slots stay as they
    // were.
    if (part == row.dicLimitUpParts.end() || part->second.limitUpPassiveGroupId == 0) {
        return;
    }
    const std::vector<EquipmentLimitTable>* rows =
        CDataManager::dicEquipmentLimitTable.Find(part->second.limitUpPassiveGroupId);
    if (!rows || rows->empty()) {
        return;
    }
    // Each row is tried on its own roll; when none wins, the first row is taken.
    const auto winner = std::ranges::find_if(
        *rows, [](const EquipmentLimitTable& candidate) { return Rand::Percent(candidate.limitPassiveSkillPercent); });
    // Order matters, as the search stops at the first win. With chances of 30 and 50 percent, the
    // second row wins 0.7 x 0.5 = 35 percent of the time, and the first gets its 30 plus the 35
    // where neither wins.
    const EquipmentLimitTable& chosen = winner != rows->end() ? *winner : rows->front();
    // The passive's id and its value share one index, so both must be written together.
    item.liLimitUpPassiveType[*slot] = chosen.limitPassiveSkillId;
    item.liLimitUpPassiveValues[*slot] = GetRandomPotentialValue(chosen);
}

} // namespace varnok::LimitUp
