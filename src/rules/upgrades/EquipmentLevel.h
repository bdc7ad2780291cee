#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/eLogCategory.h"
#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct EnchantmentTable;

/// The item's rarity, 0 when the chart lacks it.
int RarityOf(const ItemData& item);
/// The level rows of a grade and rarity: index k is level k + 1. Empty when the chart has none.
std::span<const EnchantmentTable> FindLevelRows(int grade, int rarity);
/// The rows of the item at its present grade.
std::span<const EnchantmentTable> FindLevelRows(const ItemData& item);
/// The highest level of the rows, 0 for none.
int MaxLevelOf(std::span<const EnchantmentTable> rows);
/// What it takes to rise from `level`: the row of index `level`. 0 at or past the last row.
int NeedToLeave(std::span<const EnchantmentTable> rows, int level);

/// One bar of the walk: the count runs from `fromExp` to `toExp` over `needExp`.
struct ExpSegment {
    int level = 0;
    int fromExp = 0;
    int toExp = 0;
    int needExp = 0;
};

/// Where some experience carries an item, bar by bar.
struct ExpWalk {
    int level = 0;
    int exp = 0;
    /// The need to rise from the level reached; 0 at the maximum.
    int needExp = 0;
    bool isMax = false;
    std::vector<ExpSegment> segments;
};

/// Carries (level, exp) up by `gained`, one full bar a level, as the preview and the result's count show it.
/// Experience left at the maximum level is lost.
ExpWalk WalkExperience(std::span<const EnchantmentTable> rows, int level, int exp, int64_t gained);

/// What the chosen materials would do to the item.
struct LevelUpPreview {
    int materialCount = 0;
    int allExp = 0;
    int64_t price = 0;
    int64_t trainingPoint = 0;
    ExpWalk walk;
};

/// Sums what each material is worth at its own grade, rarity and level, and walks the item up by it.
LevelUpPreview PreviewLevelUp(const ItemData& target, const ItemList& materials);
/// Already at its highest level, nothing would change.
std::optional<Refusal> CheckLevelUpPreview(const ItemData& target);
/// Refused at the maximum, without material, or without the coins or medals.
std::optional<Refusal> CheckLevelUp(const UserData& userData, const ItemData& target, const LevelUpPreview& preview);

/// A level-up decided by either path, ready to be applied.
struct LevelUpOutcome {
    int level = 0;
    int exp = 0;
    int64_t price = 0;
    int64_t trainingPoint = 0;
    /// The count that the guide and the daily mission are told.
    int materialCount = 0;
    ItemList materials;
    eLogCategory desc = eLogCategory::EquipmentLevelUp;
};

LevelUpOutcome MaterialLevelUp(const LevelUpPreview& preview, const ItemList& materials);

/// Tells the guide and the missions, takes the materials out of the bag, sets the item's level and experience (none
/// at the maximum), charges the wallet and saves it, then the bag. Nothing for an outcome that changes nothing.
void ApplyLevelUp(UserData& userData, const ItemPtr& target, const LevelUpOutcome& outcome);

/// What the coins alone buy: units of fixed experience, level after level, while the wallet lasts.
struct GoldLevelUp {
    int level = 0;
    int exp = 0;
    int64_t price = 0;
    int units = 0;
    int boughtExp = 0;
    bool isBought = false;
};

GoldLevelUp PlanGoldLevelUp(const UserData& userData, const ItemData& target);
/// Refused at the maximum, or without coins for one unit.
std::optional<Refusal> CheckGoldLevelUp(const ItemData& target, const GoldLevelUp& plan);
/// The question that comes before the purchase.
Refusal GoldLevelUpQuestion(const ItemData& target, const GoldLevelUp& plan);
LevelUpOutcome GoldOnlyLevelUp(const GoldLevelUp& plan);

/// Whether the item may go on to the grade-up: at the maximum level of a grade that can still rise.
bool CanGradeUpgrade(const ItemData& item);

} // namespace varnok
