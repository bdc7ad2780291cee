/*
 * Tells which steps of the stage and level passes are open and which rewards still wait, and pays
 * them out. A chart row names its category, and that category's descriptor supplies the player's
 * records, the progress, the maximum and the lock notice, so stages and levels share the same
 * queries. The amount and the claimed flag of a track are reached through member pointers that the
 * track selects. Claiming tests neither the progress nor an earlier claim, so the refusal and the
 * claimed flag have to be asked first.
 */
#include "rules/passes/StagePasses.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kStageTypes[] = {"Normal_1", "Normal_2", "Normal_3", "Normal_4", "Normal_5"};
constexpr std::string_view kRiftTypes[] = {"RiftStage_1"};
constexpr std::string_view kRiftHardTypes[] = {"RiftHardStage_1"};
constexpr std::string_view kLevelTypes[] = {"Level_1"};

/// The stage of a step, by its name in the player's language; the bare number for a stage the chart lacks.
template <auto Table>
Refusal StageLockRefusal(int stepNumber) {
    // The chart is a template argument, so one body serves all three stage charts and each
    // instance still fits the plain function pointer of the descriptor.
    const auto* stage = Table->Find(stepNumber);
    if (!stage) {
        return Refusal{TextId::PassStageLocked, {stepNumber}};
    }
    return Refusal{TextId::PassStageLocked, {CDataManager::GetStrTableLocale(stage->stageNameDescId)}};
}

Refusal LevelLockRefusal(int stepNumber) {
    return Refusal{TextId::PassLevelLocked, {stepNumber}};
}

// The names are the keys by which the chart's rows find their category. The log words take four
// consecutive text ids from PassStage on, in this order. The maximum is a function so that a
// chart's size is read when it is asked for, not when this table is set up.
const PassCategory kCategories[] = {
    {.name = "Stage",
     .records = &UserData::dicStagePassDatas,
     .progress = [](const UserData& user) { return user.stageData.normalPossibleStage; },
     .maximum = [] { return static_cast<int>(CDataManager::dicStageTable.size()); },
     .isLevel = false,
     .countedPassTypes = kStageTypes,
     .logWordTextId = TextId::PassStage,
     .lockRefusal = StageLockRefusal<&CDataManager::dicStageTable>},
    {.name = "RiftStage",
     .records = &UserData::dicRiftStagePassDatas,
     .progress = [](const UserData& user) { return user.stageData.riftPossibleStage; },
     .maximum = [] { return static_cast<int>(CDataManager::dicRiftStageTable.size()); },
     .isLevel = false,
     .countedPassTypes = kRiftTypes,
     .logWordTextId = TextId::PassStage + 1,
     .lockRefusal = StageLockRefusal<&CDataManager::dicRiftStageTable>},
    {.name = "RiftHardStage",
     .records = &UserData::dicRiftHardStagePassDatas,
     .progress = [](const UserData& user) { return user.stageData.riftHardPossibeStage; },
     .maximum = [] { return static_cast<int>(CDataManager::dicRiftHardStageTable.size()); },
     .isLevel = false,
     .countedPassTypes = kRiftHardTypes,
     .logWordTextId = TextId::PassStage + 2,
     .lockRefusal = StageLockRefusal<&CDataManager::dicRiftHardStageTable>},
    {.name = "Level",
     .records = &UserData::dicLevelPassDatas,
     .progress = [](const UserData& user) { return user.playerData.level; },
     .maximum = [] { return static_cast<int>(CDataManager::dicLevelTable.size()); },
     .isLevel = true,
     .countedPassTypes = kLevelTypes,
     .logWordTextId = TextId::PassStage + 3,
     .lockRefusal = LevelLockRefusal},
};

/// Where each track keeps its amount and its claim, and how its save is described.
struct TrackFields {
    int StagePassTable::*reward;
    bool StagePassData::*claimed;
    eLogCategory description;
};

// The track's number is the index, so the entries must keep the order of the enum: Free is 0 and
// Purchase is 1.
const TrackFields& FieldsOf(PassTrack track) {
    static const TrackFields kFields[] = {
        {&StagePassTable::freeRewardValue, &StagePassData::isFreePassGainState, eLogCategory::StagePassFree},
        {&StagePassTable::purchaseRewardValue, &StagePassData::isPurchasePassGainState,
         eLogCategory::StagePassPurchase},
    };
    return kFields[static_cast<int>(track)];
}

const StagePassData* FindRecord(const UserData& user, const PassCategory& category, int stepNumber) {
    return (user.*category.records).Find(stepNumber);
}

// The row's category must be one of the four, because the lookup is used without a test. The step
// number is written on every call, so the record agrees with its key however it came to be there.
StagePassData& RecordOf(UserData& user, const StagePassTable& row) {
    StagePassData& record = (user.*FindPassCategory(row.purchaseType)->records)[row.stageNumberId];
    record.stagePassNumberId = row.stageNumberId;
    return record;
}

/// The categories of the chart in its order, each with its descriptor; rows of an unknown category are skipped.
template <class Test>
bool AnyKnownCategory(Test test) {
    // Ends at the first category that passes. The descriptor is checked before the test runs, so a
    // test may take its category as known.
    return std::ranges::any_of(CDataManager::dicStagePassTable, [&test](const auto& entry) {
        const PassCategory* category = FindPassCategory(entry.first);
        return category && test(*category, entry.second);
    });
}

} // namespace

std::span<const PassCategory> PassCategories() {
    return kCategories;
}

const PassCategory* FindPassCategory(std::string_view name) {
    const auto found = std::ranges::find(kCategories, name, &PassCategory::name);
    return found == std::end(kCategories) ? nullptr : &*found;
}

// Asks for equality, not for "at least". In a chart of 100 stages, progress 100 is the maximum and
// opens step 100 too; progress 101 is not, but by then step 100 is already reached by the ordinary
// comparison.
bool IsPassAtMax(const UserData& user, const PassCategory& category) {
    return category.progress(user) == category.maximum();
}

// Level 10 reaches step 10. A possible stage of 10 reaches only step 9, since stage 10 is the one
// still to be cleared.
bool IsPassStepReached(const UserData& user, const PassCategory& category, int stepNumber) {
    const int progress = category.progress(user);
    return category.isLevel ? stepNumber <= progress : stepNumber < progress;
}

bool IsPassStepOpen(const UserData& user, const PassCategory& category, int stepNumber) {
    return IsPassStepReached(user, category, stepNumber) || IsPassAtMax(user, category);
}

const std::string& GetLogStr(const PassCategory& category) {
    return CDataManager::GetStrExTableLocale(category.logWordTextId, true);
}

int GetPassReward(const StagePassTable& row, PassTrack track) {
    return row.*FieldsOf(track).reward;
}

// A step without a record counts as not claimed.
bool IsPassClaimed(const UserData& user, const StagePassTable& row, PassTrack track) {
    const StagePassData* record = FindRecord(user, *FindPassCategory(row.purchaseType), row.stageNumberId);
    return record && record->*FieldsOf(track).claimed;
}

// Looks at progress alone: a step that is open but already claimed gives no refusal either, so the
// claimed flag is a separate question.
std::optional<Refusal> FindPassClaimRefusal(const UserData& user, const StagePassTable& row) {
    const PassCategory& category = *FindPassCategory(row.purchaseType);
    if (IsPassStepOpen(user, category, row.stageNumberId)) {
        return std::nullopt;
    }
    return category.lockRefusal(row.stageNumberId);
}

// The flag and the gems both change before the first save, so neither is saved while the other is
// still unchanged. A reward of 0 gems is marked as claimed all the same. The gems are returned as
// the row gives them.
int ClaimPassReward(UserData& user, const StagePassTable& row, PassTrack track) {
    SaveTogether together(user);
    const PassCategory& category = *FindPassCategory(row.purchaseType);
    const int gems = GetPassReward(row, track);
    RecordOf(user, row).*FieldsOf(track).claimed = true;
    user.coinData.AddCoin("Gem", gems);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StagePass, FieldsOf(track).description),
                     Format("{0} {1}", GetLogStr(category), row.stageNumberId));
    user.SetStagePassData(true);
    return gems;
}

// A step that pays 0 is left out, or the badge would stay lit for nothing. A step without a record
// is merely passed over and the search goes on, whereas the paid test below gives up the whole
// category there.
bool IsPossibleGainStagePassBasic(const UserData& user) {
    return AnyKnownCategory([&user](const PassCategory& category, const auto& rows) {
        return std::ranges::any_of(rows, [&](const auto& entry) {
            const StagePassTable& row = entry.second;
            const StagePassData* record = FindRecord(user, category, row.stageNumberId);
            return row.freeRewardValue != 0 && record && IsPassStepReached(user, category, row.stageNumberId) &&
                   !record->isFreePassGainState;
        });
    });
}

bool IsCheckPassCategory(const UserData& user, const PassCategory& category,
                         const OrderedMap<int, StagePassTable>& rows) {
    for (const auto& [stepNumber, row] : rows) {
        const StagePassData* record = FindRecord(user, category, stepNumber);
        // A step without its record ends the look at its category.
        if (!record) {
            return false;
        }
        // An open step whose pass type is not in the category's list is skipped and the walk goes
        // on. For the "Stage" category only the types "Normal_1" to "Normal_5" can light the
        // badge.
        if (IsPassStepOpen(user, category, stepNumber) &&
            std::ranges::find(category.countedPassTypes, row.stagePassType) != category.countedPassTypes.end() &&
            !record->isPurchasePassGainState) {
            return true;
        }
    }
    return false;
}

// A category that ends early on a missing record only yields false for itself; the categories
// after it are still searched.
bool IsPossibleGainStagePassPurchase(const UserData& user) {
    return AnyKnownCategory(
        [&user](const PassCategory& category, const auto& rows) { return IsCheckPassCategory(user, category, rows); });
}

} // namespace varnok
