/*
 * Decides which titles the player has reached and marks them as open. Every check ends in
 * OpenReachedTitles, which finds the comparison for the reported type, then tests each title of
 * that type that is still closed. The two catch-up functions measure the player's state themselves
 * and feed it through the same path. A measure travels either as the object id or as the value,
 * depending on the comparison, so a caller must fill the right one.
 */
#include "rules/titles/Titles.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/CDataManager.h"
#include "rules/stats/Calculator_BattleScore.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The first compares the reported id with the title's and ignores the value. The other three need
// the same object id, then compare the value.
enum class Comparison { IdAtLeast, ValueAtLeast, ValueAtMost, RankAtMost };

constexpr std::string_view kCostumeCount = "Costume_Complete";
constexpr std::string_view kEquipmentCount = "EquipmentCount_Complete";
constexpr std::string_view kForceCount = "AllForce_Complete";

// A type that is not listed here can never open a title, whatever the chart says.
constexpr std::pair<std::string_view, Comparison> kConditions[] = {
    {"BattleScore_Complete", Comparison::IdAtLeast},  {"Raid_Count", Comparison::IdAtLeast},
    {"Stage_Clear", Comparison::IdAtLeast},           {"Gold_Complete", Comparison::IdAtLeast},
    {"RiftStage_Clear", Comparison::IdAtLeast},       {"Level_Complete", Comparison::IdAtLeast},
    {"WantedStage_Clear", Comparison::IdAtLeast},     {"ThiefStage_Complete", Comparison::IdAtLeast},
    {kForceCount, Comparison::ValueAtLeast},          {kCostumeCount, Comparison::ValueAtLeast},
    {kEquipmentCount, Comparison::ValueAtLeast},      {"Rank_BattleScore", Comparison::RankAtMost},
    {"HardStage_ClearTime", Comparison::ValueAtMost}, {"Stage_ClearTime", Comparison::ValueAtMost},
};

// For costumes this is simply the id that a title must carry to match. For equipment it also makes
// HasRarity accept every grade from 1 up.
constexpr int kAnyObject = 0;
// The catch-up checks report only these rarities and the levels below. Since ids must match
// exactly, a chart title for force level 6 would not be opened by them until 6 is added.
constexpr std::array kTitledRarities = {3, 4, 5};
constexpr std::array kTitledForceLevels = {3, 5, 7, 10};

std::optional<Comparison> FindComparison(std::string_view checkType) {
    for (const auto& [type, comparison] : kConditions) {
        if (type == checkType) {
            return comparison;
        }
    }
    return std::nullopt;
}

bool IsReached(const VarnokTitleTable& title, Comparison comparison, int64_t objectId, float value) {
    const bool isSameObject = objectId == title.varnokTitleObjectId;
    // Values are compared as floats, which hold whole numbers exactly only up to 16,777,216. Large
    // measures such as gold are reported as the id and compared as 64-bit integers.
    const auto goal = static_cast<float>(title.varnokTitleObjectValue);
    switch (comparison) {
    case Comparison::IdAtLeast:
        return objectId >= title.varnokTitleObjectId;
    case Comparison::ValueAtLeast:
        return isSameObject && value >= goal;
    case Comparison::ValueAtMost:
        // Lower is better here: with a goal of 30, a value of 30 or 25 opens the title and 31 does
        // not.
        return isSameObject && value <= goal;
    case Comparison::RankAtMost:
        return isSameObject && value >= 1 && value <= goal; // A rank below 1 is no place on the board.
    }
    return false;
}

bool HasRarity(int itemId, int64_t rarity) {
    // A temporary item with nothing but its id is enough to look up the chart row. An item without
    // a row has no rarity and is not counted.
    const EquipmentStatTable* row = ItemData{.itemId = itemId}.FindBaseTable();
    // A given rarity must match exactly: asking for 4 does not count an item of grade 5.
    return row && (rarity == kAnyObject ? row->minGrade >= 1 : row->minGrade == rarity);
}

/// Costumes owned, item-book entries of a rarity, or forces of at least a level; -1 for any other condition.
int64_t CountOwned(const UserData& user, std::string_view checkType, int64_t objectId) {
    if (checkType == kCostumeCount) {
        return std::ranges::count_if(user.dicCostumeDatas, [](const auto& entry) { return entry.second.isPurchase; });
    }
    if (checkType == kEquipmentCount) {
        return std::ranges::count_if(user.dicItemBooksDatas, [objectId](const auto& entry) {
            return entry.second.isGain && HasRarity(entry.first, objectId);
        });
    }
    if (checkType == kForceCount) {
        // Levels add up, unlike rarities: a force at level 7 counts for 3, 5 and 7.
        return std::ranges::count_if(user.dicForceStatDatas,
                                     [objectId](const auto& entry) { return entry.second.forceLevel >= objectId; });
    }
    return -1;
}

void CheckBattleScore(UserData& user, const TitleChart& titles, bool isFirstData) {
    const std::string& weaponType = user.currentEquipmentTypeData.currentEquipmentType;
    // The score goes in as the id, because its comparison is IdAtLeast. The 1 is not looked at.
    OpenReachedTitles(user, titles, "BattleScore_Complete", Calculator_BattleScore::GetBattleScore(user, weaponType), 1,
                      isFirstData);
}

void CheckCount(UserData& user, const TitleChart& titles, std::string_view checkType, int objectId, bool isFirstData) {
    // The same id selects what is counted and which titles are compared. Four forces at level 5 or
    // above open the titles with object id 5 and a goal of 4 or less.
    OpenReachedTitles(user, titles, checkType, objectId, static_cast<float>(CountOwned(user, checkType, objectId)),
                      isFirstData);
}

} // namespace

void OpenReachedTitles(UserData& user, std::string_view checkType, int64_t varnokTitleObjectId,
                       float varnokTitmeObjectValue, bool isFirstData) {
    OpenReachedTitles(user, CDataManager::dicVarnokTitleTable, checkType, varnokTitleObjectId, varnokTitmeObjectValue,
                      isFirstData);
}

void OpenReachedTitles(UserData& user, const TitleChart& titles, std::string_view checkType,
                       int64_t varnokTitleObjectId, float varnokTitmeObjectValue, bool isFirstData) {
    const std::optional<Comparison> comparison = FindComparison(checkType);
    if (!comparison) {
        return;
    }
    bool isUpdate = false;
    // Only titles that already have a record can open, so the records must be made before any
    // check.
    for (auto& [id, record] : user.dicVarnokTitleDatas) {
        const VarnokTitleTable* title = titles.Find(id);
        // Skipping open titles keeps a later report from marking them as new again.
        if (!record.isOpen && title && title->varnokTitleType == checkType &&
            IsReached(*title, *comparison, varnokTitleObjectId, varnokTitmeObjectValue)) {
            record.isOpen = true;
            record.isFirstGain = true;
            isUpdate = true;
        }
    }
    // With isFirstData the records are still changed, and saving them is left to the caller.
    if (isUpdate && !isFirstData) {
        user.SetVarnokTitleData(true);
    }
}

void OpenFirstTitles(UserData& user, const TitleChart& titles) {
    const StageData& stages = user.stageData;
    CheckBattleScore(user, titles, true);
    for (const int rarity : kTitledRarities) {
        CheckCount(user, titles, kEquipmentCount, rarity, true);
    }
    // Reported one lower: a riftPossibleStage of 8 opens the titles for stage 7 and below.
    OpenReachedTitles(user, titles, "RiftStage_Clear", stages.riftPossibleStage - 1, 1, true);
    OpenReachedTitles(user, titles, "Stage_Clear", stages.normalPossibleStage, 1, true);
    OpenReachedTitles(user, titles, "WantedStage_Clear", stages.wantedPossibleStage - 1, 1, true);
    CheckCount(user, titles, kCostumeCount, kAnyObject, true);
}

// Each check saves on its own, and only if it opened something, so a visit that finds nothing new
// saves nothing.
void OpenUnreportedTitles(UserData& user, const TitleChart& titles) {
    CheckBattleScore(user, titles, false);
    CheckCount(user, titles, kCostumeCount, kAnyObject, true); // It goes out with the next save, or is found again.
    for (const int rarity : kTitledRarities) {
        CheckCount(user, titles, kEquipmentCount, rarity, false);
    }
    // A separate pass for titles with object id 0, which the rarity passes above cannot match.
    CheckCount(user, titles, kEquipmentCount, kAnyObject, false);
    for (const int level : kTitledForceLevels) {
        CheckCount(user, titles, kForceCount, level, false);
    }
    OpenReachedTitles(user, titles, "Gold_Complete", user.coinData.gold, 1, false);
    OpenReachedTitles(user, titles, "Level_Complete", user.playerData.level, 1, false);
}

int64_t GetTitleProgress(const UserData& user, const VarnokTitleTable& title) {
    if (title.varnokTitleType == "Gold_Complete") {
        return user.coinData.gold;
    }
    if (title.varnokTitleType == "Raid_Count") {
        return user.raidData.raidStageTicketUsedCount;
    }
    // Types that are not counted, such as stage clears, give -1, which callers must not take for a
    // real amount.
    return CountOwned(user, title.varnokTitleType, title.varnokTitleObjectId);
}

bool HasUnseenTitle(const UserData& user) {
    // One flagged record is enough, and a player without title records gets false.
    return std::ranges::any_of(user.dicVarnokTitleDatas, [](const auto& entry) { return entry.second.isFirstGain; });
}

} // namespace varnok
