#include "rules/titles/CVarnokTitleManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/CDataManager.h"
#include "rules/stats/Calculator_BattleScore.h"
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

enum class Comparison { IdAtLeast, ValueAtLeast, ValueAtMost, RankAtMost };

constexpr std::string_view kCostumeCount = "Costume_Complete";
constexpr std::string_view kEquipmentCount = "EquipmentCount_Complete";
constexpr std::string_view kForceCount = "AllForce_Complete";

constexpr std::pair<std::string_view, Comparison> kConditions[] = {
    {"BattleScore_Complete", Comparison::IdAtLeast},  {"Raid_Count", Comparison::IdAtLeast},
    {"Stage_Clear", Comparison::IdAtLeast},           {"Gold_Complete", Comparison::IdAtLeast},
    {"RiftStage_Clear", Comparison::IdAtLeast},       {"Level_Complete", Comparison::IdAtLeast},
    {"WantedStage_Clear", Comparison::IdAtLeast},     {"ThiefStage_Complete", Comparison::IdAtLeast},
    {kForceCount, Comparison::ValueAtLeast},          {kCostumeCount, Comparison::ValueAtLeast},
    {kEquipmentCount, Comparison::ValueAtLeast},      {"Rank_BattleScore", Comparison::RankAtMost},
    {"HardStage_ClearTime", Comparison::ValueAtMost}, {"Stage_ClearTime", Comparison::ValueAtMost},
};

constexpr int kAnyObject = 0;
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
    const auto goal = static_cast<float>(title.varnokTitleObjectValue);
    switch (comparison) {
    case Comparison::IdAtLeast:
        return objectId >= title.varnokTitleObjectId;
    case Comparison::ValueAtLeast:
        return isSameObject && value >= goal;
    case Comparison::ValueAtMost:
        return isSameObject && value <= goal;
    case Comparison::RankAtMost:
        return isSameObject && value >= 1 && value <= goal; // A rank below 1 is no place on the board.
    }
    return false;
}

bool HasRarity(int itemId, int64_t rarity) {
    const EquipmentStatTable* row = ItemData{.itemId = itemId}.FindBaseTable();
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
        return std::ranges::count_if(user.dicForceStatDatas,
                                     [objectId](const auto& entry) { return entry.second.forceLevel >= objectId; });
    }
    return -1;
}

} // namespace

void CVarnokTitleManager::CheckVarnokTitleOpen(std::string_view checkType, int64_t varnokTitleObjectId,
                                               float varnokTitmeObjectValue, bool isFirstData) {
    const std::optional<Comparison> comparison = FindComparison(checkType);
    if (!comparison) {
        return;
    }
    UserData& user = CDataManager::userData();
    bool isUpdate = false;
    for (auto& [id, record] : user.dicVarnokTitleDatas) {
        const VarnokTitleTable* title = CDataManager::dicVarnokTitleTable.Find(id);
        if (!record.isOpen && title && title->varnokTitleType == checkType &&
            IsReached(*title, *comparison, varnokTitleObjectId, varnokTitmeObjectValue)) {
            record.isOpen = true;
            record.isFirstGain = true;
            isUpdate = true;
        }
    }
    if (isUpdate && !isFirstData) {
        user.SetVarnokTitleData(true);
    }
}

void CVarnokTitleManager::CheckFirstData() {
    const StageData& stages = CDataManager::userData().stageData;
    CheckBattleScore(true);
    for (const int rarity : kTitledRarities) {
        CheckCount(kEquipmentCount, rarity, true);
    }
    CheckVarnokTitleOpen("RiftStage_Clear", stages.riftPossibleStage - 1, 1, true);
    CheckVarnokTitleOpen("Stage_Clear", stages.normalPossibleStage, 1, true);
    CheckVarnokTitleOpen("WantedStage_Clear", stages.wantedPossibleStage - 1, 1, true);
    CheckCount(kCostumeCount, kAnyObject, true);
}

void CVarnokTitleManager::CheckEntryLobby() {
    const UserData& user = CDataManager::userData();
    CheckBattleScore(false);
    CheckCount(kCostumeCount, kAnyObject, true); // It goes out with the next save, or is found again.
    for (const int rarity : kTitledRarities) {
        CheckCount(kEquipmentCount, rarity, false);
    }
    CheckCount(kEquipmentCount, kAnyObject, false);
    for (const int level : kTitledForceLevels) {
        CheckCount(kForceCount, level, false);
    }
    CheckVarnokTitleOpen("Gold_Complete", user.coinData.gold);
    CheckVarnokTitleOpen("Level_Complete", user.playerData.level);
}

int64_t CVarnokTitleManager::GetTitleProgress(const VarnokTitleTable& title) {
    const UserData& user = CDataManager::userData();
    if (title.varnokTitleType == "Gold_Complete") {
        return user.coinData.gold;
    }
    if (title.varnokTitleType == "Raid_Count") {
        return user.raidData.raidStageTicketUsedCount;
    }
    return CountOwned(user, title.varnokTitleType, title.varnokTitleObjectId);
}

bool CVarnokTitleManager::IsFirstGainVarnokTitle() {
    return std::ranges::any_of(CDataManager::userData().dicVarnokTitleDatas,
                               [](const auto& entry) { return entry.second.isFirstGain; });
}

void CVarnokTitleManager::OnCreated() {
    KeepAcrossScenes();
    StateSlots::actCheckFirstTitles.Set(*this, [this] { CheckFirstData(); });
}

void CVarnokTitleManager::CheckBattleScore(bool isFirstData) {
    const std::string& weaponType = CDataManager::userData().currentEquipmentTypeData.currentEquipmentType;
    CheckVarnokTitleOpen("BattleScore_Complete",
                         Calculator_BattleScore::GetBattleScore(CDataManager::userData(), weaponType), 1, isFirstData);
}

void CVarnokTitleManager::CheckCount(std::string_view checkType, int objectId, bool isFirstData) {
    CheckVarnokTitleOpen(checkType, objectId,
                         static_cast<float>(CountOwned(CDataManager::userData(), checkType, objectId)), isFirstData);
}

} // namespace varnok
