/*
 * Finds which item sets the worn items complete and what their steps pay. Worn items are grouped
 * into sets, each set opens its steps up to the number of pieces, and a step may earn an extra
 * bonus from the pieces' limit-ups. From that one list of open steps, the basic passives are added
 * as plain values, while the special ones are multiplied by a count such as force levels or
 * critical chance. Both paths read the chart row of the first worn piece in a set.
 */
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"

#include <numeric>

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/stats/Calculator_Common.h"
#include "rules/stats/StatCalculators.h"
#include "state/UserData.h"

namespace varnok::Calculator_ItemSetSpecialPassive {
namespace {

// Serves both as the smallest number of pieces that makes a set and as the lowest step that can
// open.
constexpr int kFirstStep = 2;
constexpr int kNoSetGroup = 0;

// The id is a view of text held by the chart row, so an OpenStep must not outlive the chart data.
struct OpenStep {
    std::string_view passiveId;
    float value;
    float limitUpBonus;
};

/// A step that is paid once for every level of the forces of a type.
struct ForceSumPassive {
    std::string_view passiveId;
    std::string_view forceType; ///< Empty for every type.
};

constexpr ForceSumPassive kForceSumPassives[] = {
    {"Force_All_Sum_Attack_Up_Per", ""},          {"Force_Ultimate_Sum_Attack_Up_Per", "Ultimate"},
    {"Force_Power_Sum_Attack_Up_Per", "Power"},   {"Force_Speed_Sum_Attack_Up_Per", "Speed"},
    {"Force_Normal_Sum_Attack_Up_Per", "Normal"},
};

std::vector<WornSet> GetWornSets(std::span<const WornItem> loadout) {
    std::vector<WornSet> sets;
    for (const WornItem& worn : loadout) {
        const int group = worn.gradeRow->setGroupId;
        const SetPieces pieces = CountSetPieces(loadout, group);
        const auto isSameSet = [group](const WornSet& set) { return set.row->setGroupId == group; };
        // Each piece of a set would report the same set again, so only the first is kept. Its row
        // is the one all later steps use, which makes the order of the worn items matter when
        // pieces differ in grade.
        if (pieces.count >= kFirstStep && std::ranges::none_of(sets, isSameSet)) {
            sets.push_back({worn.gradeRow, pieces});
        }
    }
    return sets;
}

float GetLimitUpBonus(const WornSet& set, int step) {
    const int limitUps = set.pieces.limitUpCount;
    const auto needed = set.row->dicSetPassivePartsLimitCounts.find(step);
    // All four conditions must hold, and the end() test stands before the read of the needed
    // count. If step 4 needs 10 limit-ups and the set has 8, the bonus is 0 though the step itself
    // still pays.
    const bool isEarned = limitUps != 0 && set.row->setGroupId != kNoSetGroup &&
                          needed != set.row->dicSetPassivePartsLimitCounts.end() && limitUps >= needed->second;
    return isEarned ? GetSetPassiveLimitLimitAllValue(*set.row, step, limitUps) : 0;
}

std::vector<OpenStep> GetOpenSteps(std::span<const WornItem> loadout) {
    std::vector<OpenStep> steps;
    for (const WornSet& set : GetWornSets(loadout)) {
        for (const auto& [step, part] : set.row->dicSetPassiveParts) {
            // Lower steps stay open: four pieces pay steps 2, 3 and 4, as far as the row lists
            // them.
            if (step >= kFirstStep && step <= set.pieces.count) {
                steps.push_back({part.setPassiveParts_Id, part.setPassiveParts_Value, GetLimitUpBonus(set, step)});
            }
        }
    }
    return steps;
}

int SumOpenForceLevels(const UserData& user, std::string_view forceType) {
    int sum = 0;
    for (const auto& [id, force] : user.dicForceStatDatas) {
        const std::vector<ForceStatTable>* levels = CDataManager::dicForceStatTable.Find(id);
        // Uses the same gate as the training attack, the unlock level of the force's first row, so
        // levels of an unopened force do not count.
        if (levels && levels->at(0).unLockLevel <= user.playerData.level &&
            (forceType.empty() || levels->at(0).forceType == forceType)) {
            sum += force.forceLevel;
        }
    }
    return sum;
}

/// How many times a step's value counts as attack percent.
int GetSpecialFactor(const UserData& user, std::string_view passiveId, std::string_view weaponType) {
    // The critical passive is not in the table below and needs its own branch. The chance is cut
    // first, so 12.7 percent counts 12 times.
    if (passiveId == "Attack_Up_Per_Per_Critical_Chance") {
        return CutToInt(Calculator_CriticalRate::GetAllCriticalRate_View(user, weaponType));
    }
    const ForceSumPassive* passive = std::ranges::find(kForceSumPassives, passiveId, &ForceSumPassive::passiveId);
    if (passive == std::end(kForceSumPassives)) {
        // A factor of 0 cancels ordinary set passives, which lets the caller pass every open step
        // through without sorting them.
        return 0;
    }
    // Legacies can add levels on top of the real ones: 30 open force levels and an "Add_" passive
    // of 5 make a factor of 35.
    return SumOpenForceLevels(user, passive->forceType) +
           CutToInt(GetForceItemPassive(user, fmt::format("Add_{}", passiveId)));
}

} // namespace

std::vector<WornSet> SetItemSetPassive(const UserData& user, std::string_view weaponType) {
    return GetWornSets(GetWornItems(user, weaponType));
}

float GetItemSetBasicPassive(const UserData& user, std::string_view passiveType, std::string_view weaponType) {
    return GetItemSetBasicPassive(passiveType, GetWornItems(user, weaponType));
}

// Takes worn items that are already found, so SumSources need not look them up again for each
// passive.
float GetItemSetBasicPassive(std::string_view passiveType, std::span<const WornItem> loadout) {
    float sum = 0;
    for (const OpenStep& step : GetOpenSteps(loadout)) {
        if (step.passiveId == passiveType) {
            sum += step.value;
            sum += step.limitUpBonus;
        }
    }
    return sum;
}

float GetSetPassiveLimitLimitAllValue(const EquipmentStatTable& equipmentStatTable, int setIndex,
                                      int setPassiveAllCount) {
    const auto tierValues = equipmentStatTable.dicSetPassivePartsLimitValues.find(setIndex);
    if (tierValues == equipmentStatTable.dicSetPassivePartsLimitValues.end()) {
        return 0;
    }
    const auto isReached = [setPassiveAllCount](const auto& tier) { return tier.second <= setPassiveAllCount; };
    // Counts the thresholds reached over all steps, not just the one asked for. With needs of 5,
    // 10 and 15, 12 limit-ups reach two tiers, and step values of 1, 2 and 4 pay 1 + 2 = 3.
    const ptrdiff_t tiers = std::ranges::count_if(equipmentStatTable.dicSetPassivePartsLimitCounts, isReached);
    const std::vector<float>& values = tierValues->second;
    // The min keeps the range inside the list when more tiers are reached than the step has
    // values.
    return std::accumulate(values.begin(), values.begin() + std::min(tiers, std::ssize(values)), 0.0f);
}

float GetItemSetSpecialPassive_SpecialAttackUpPer(const UserData& user, std::string_view currentCharacterWeaponType) {
    float sum = 0;
    for (const OpenStep& step : GetOpenSteps(GetWornItems(user, currentCharacterWeaponType))) {
        const int factor = GetSpecialFactor(user, step.passiveId, currentCharacterWeaponType);
        // The limit-up bonus is multiplied as well: a value of 0.5 with a bonus of 0.25 and a
        // factor of 20 gives 15 percent.
        sum += (step.value + step.limitUpBonus) * static_cast<float>(factor);
    }
    return sum;
}

float GetForceItemPassive(const UserData& user, std::string_view passiveId) {
    int sum = 0;
    for (const float value : Calculator_Common::GetVarnokLegacyPassiveValues(user, passiveId)) {
        // Cut one by one, so two legacies of 1.9 add 2 and not 3.
        sum += CutToInt(value);
    }
    return static_cast<float>(sum);
}

float GetItemSetSpecialPassive_SpecialForceAddAttack(const UserData& user,
                                                     std::string_view currentCharacterWeaponType) {
    // The weapon type becomes part of the id and also picks the worn items, so only the given
    // style's own passive is found.
    return GetItemSetBasicPassive(user, fmt::format("Attack_Up_Per_{}", currentCharacterWeaponType),
                                  currentCharacterWeaponType);
}

} // namespace varnok::Calculator_ItemSetSpecialPassive
