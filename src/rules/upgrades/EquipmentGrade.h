#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "rules/Refusal.h"
#include "rules/items/MaterialFilter.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct GradeUpTable;
struct GradeUpFinalCostTable;

/// The grade-up rows of a grade and rarity: index k is level k + 1. Empty when the chart has none.
std::span<const GradeUpTable> FindGradeUpRows(int grade, int rarity);
/// What the item's last bar needs: the row of its level.
int FinalBarNeed(const ItemData& item);
/// The price of rising from the item's grade; none past the chart.
const GradeUpFinalCostTable* FindGradeUpCost(const ItemData& item);

/// The filter of the item's rarity. Above the named ones it is a bare number, as the stored ticks are.
eMaterialSetting GradeUpMaterialSetting(int rarity);

/// Which part of the grade-up screen the item stands at.
enum class eGradeUpStep { AddMaterial, GradeUp, GradeMax };
eGradeUpStep FindGradeUpStep(const ItemData& item);

/// What the chosen materials would put into the last bar.
struct GradeFill {
    int materialCount = 0;
    /// The item's experience and the materials', not capped: the item keeps all of it.
    int exp = 0;
    /// The same, capped at the need: the bar shows this.
    int allExp = 0;
    int needExp = 0;
    int64_t price = 0;
    int64_t trainingPoint = 0;
    bool isFull = false;
};

/// Each material's experience and coins come from its grade-up row, its medals from its level row.
GradeFill PreviewGradeFill(const ItemData& target, const ItemList& materials);
/// Refused without material, coins or medals.
std::optional<Refusal> CheckGradeFill(const UserData& userData, const GradeFill& fill);
/// Takes the materials out of the bag, gives the item their experience, charges the wallet, and saves the wallet,
/// then the bag.
void ApplyGradeFill(UserData& userData, const ItemPtr& target, const ItemList& materials, const GradeFill& fill);

/// Refused without the coin of the last step, named by its key, or the medals.
std::optional<Refusal> CheckGradeUp(const UserData& userData, const ItemData& target);
/// Tells the missions, charges the last step, raises the grade to level 1 without experience, and saves the bag,
/// then the wallet.
void ApplyGradeUp(UserData& userData, const ItemPtr& target);

} // namespace varnok
