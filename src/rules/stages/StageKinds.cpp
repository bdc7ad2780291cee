/*
 * Describes each kind of stage as a row of one constant table and answers the questions that a
 * battle, a tab or an entrance card asks of it. A call starts from a stage type, finds its row
 * through DescriptionOf or StageKindOf, and then reads that row's function and member pointers, so
 * the same methods serve different stage tables and fields of the player. The rows are constant,
 * while the player's state comes in as an argument. The screens are kept in a second array with
 * the same order. CurrentStageKind and CurrentStageRow take type and stage from BattleSelection,
 * which must be set by then.
 */
#include "rules/stages/StageKinds.h"

#include <type_traits>

#include "base/Format.h"
#include "base/Numeric.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/define/Formulas.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/stages/InGameEvents.h"
#include "rules/stages/Road.h"
#include "rules/stats/StatCalculators.h"
#include "rules/unlock/ContentsLock.h"
#include "state/UserData.h"
#include "state/WeaponTypes.h"

namespace varnok {
namespace {

using enum eStageBattleType;
using enum StageKind::Experience;
using Key = ContentsUnlockKey;
using Retry = StageKind::Retry;

/// The daily stages of the first weapon style follow this id, those of the second twice this, and so on.
constexpr int kWeaponStageIdSpan = DailyStageTable::kChapterStride;

// The registry is a template argument and not a parameter, so the lambdas capture nothing and can
// turn into the plain function pointers that a Chart holds.
template <auto& registry>
constexpr StageKind::Chart ChartOf() {
    using Row = typename std::remove_cvref_t<decltype(registry)>::Entry::second_type;
    // The ids come out in the registry's own order. `find` stays null unless the rows derive from
    // StageTable, which the check below decides while compiling.
    StageKind::Chart chart{
        .find = nullptr,
        .ids =
            [] {
                std::vector<int> stageIds;
                for (const auto& [stageId, row] : registry) {
                    stageIds.push_back(stageId);
                }
                return stageIds;
            },
        .nameId = [](int stageId) -> const std::string& { return registry.At(stageId).stageNameDescId; },
    };
    if constexpr (std::is_base_of_v<StageTable, Row>) {
        chart.find = [](int stageId) -> const StageTable* { return registry.Find(stageId); };
    }
    // Rows without debuffs lack the base class and could not be converted, so the lambda is
    // compiled only for those that have it.
    if constexpr (std::is_base_of_v<StageDebuffs, Row>) {
        chart.debuffs = [](int stageId) -> const StageDebuffs* { return &registry.At(stageId); };
    }
    return chart;
}

constexpr StageKind::Resistances kRiftResistances{Calculator_Resistance::GetRifgtStage_Hp_Absorption_Resistance_InGame,
                                                  Calculator_Resistance::GetRifgtStage_CriticalRate_Resistance_InGame};
constexpr StageKind::Resistances kWantedResistances{
    Calculator_Resistance::GetWantedStage_Hp_Absorption_Resistance_InGame,
    Calculator_Resistance::GetWantedStage_CriticalRate_Resistance_InGame};
constexpr StageKind::Resistances kRaidResistances{Calculator_Resistance::GetRaidtStage_Hp_Absorption_Resistance_InGame,
                                                  Calculator_Resistance::GetRaidtStage_CriticalRate_Resistance_InGame};
// Real functions that answer 0, so that the damage test's resistances can be called in the same
// way as the other kinds'.
constexpr StageKind::Resistances kNoResistances{[](const UserData&, std::string_view) { return 0.0f; },
                                                [](const UserData&, std::string_view) { return 0.0f; }};

// A pointer to a member function, shared by the wanted, thief and prison rows; RefuseEntry calls
// it on the time manager's instance.
constexpr auto kWeeklyReset = &CTimeManager::IsInContentLimitInitTime;

/// Five minutes against a dummy that cannot be felled.
StageTable MakeDamageTestRow() {
    StageTable row;
    row.stage_TableId = 1;
    row.mapName = "RiftHardMap_1";
    row.stageType = "Boss";
    row.stageClearLimitTime = 300;
    row.stageNameDescId = row.bossNameId = row.bossDescId = "RiftHardStage_Sub_Desc_60";
    row.stageAttribute = "None";
    // One enemy, hence exactly one entry in each of the enemy lists that follow.
    row.liEnemyIds = {999'999};
    // This is close to the largest int64_t, about 9.22e18, so the value leaves no room for being
    // doubled.
    row.liEnemyHps = {9'000'000'000'000'000'000};
    row.liEnemyHpLines = {2250};
    row.liEnemyDamages = {1};
    row.liEnemyDistances = {10};
    row.liFlyMoveWaveMonsterIndexs = {1};
    return row;
}

const StageTable* FindDamageTestRow(int /*stageId*/) {
    // Built at the first call and kept for the whole run, so the returned pointer stays valid.
    // Every stage id gets this same row.
    static const StageTable row = MakeDamageTestRow();
    return &row;
}

/// It blunts the hero's criticals, and nothing withstands that.
const StageDebuffs* DamageTestDebuffs(int /*stageId*/) {
    constexpr int64_t kCriticalPenalty = 40;
    static const StageDebuffs debuffs{{"Reduced_Critical_Chance"}, {kCriticalPenalty}};
    return &debuffs;
}

/// Its stage has no name to show.
const std::string& DamageTestNameId(int /*stageId*/) {
    // Static because a reference is returned; a local string would be gone by the time the caller
    // reads it.
    static const std::string none;
    return none;
}

// The stage kinds' statistics go by these names. "RfitStage_Play" is misspelt, and stays so that the rift's starts
// go on adding up.
constexpr StageKind kStageKinds[] = {
    {.type = NormalStage,
     .chart = ChartOf<CDataManager::dicStageTable>(),
     .keepsSelection = true,
     .experience = Boosted,
     .progress = &StageData::normalPossibleStage,
     .limitKey = "NormalStage_Boss",
     .events = {"Stage_Play_{0}", "Stage_Clear_{0}", "Stage_Fail_{0}"},
     .reportsLoss = true,
     .retry = Retry::UnlessBossBarred},
    {.type = HardStage,
     .chart = ChartOf<CDataManager::dicHardStageTable>(),
     .keepsSelection = true,
     .experience = Boosted,
     .progress = &StageData::hardPossibleStage,
     .limitKey = "HardStage_Boss",
     .firstSelectionBehind = true,
     .events = {"HardStage_Play_{0}", "HardStage_Clear_{0}", "HardStage_Fail_{0}"},
     .reportsLoss = true,
     .retry = Retry::UnlessBossBarred},
    {.type = DailyWeaponStage,
     .chart = ChartOf<CDataManager::dicDailyStageTable>(),
     .music = eSound::DailyStage_BGM_Default,
     .keepsSelection = true,
     .startMission = "Daily_DailyStage_Start",
     .ticket = "DailyStageTicket",
     .repeatCount = &BattleSelection::dailyStageBattleCount,
     .entrance = StageKind::Entrance{.cardId = "dailyCard",
                                     .map = "Map/DailyMap_1/Preview",
                                     .icon = "Icon_StageDaily",
                                     .titleText = TextId::DailyDungeon,
                                     .unlockKey = Key::Unlock_Field_DailyStage},
     .events = {"DailyStage_{1}_Play_{0}", "DailyStage_{1}_Clear_{0}", "DailyStage_{1}_Fail_{0}"},
     .reportsLoss = true,
     .retry = Retry::WhileTickets},
    {.type = RiftStage,
     .chart = ChartOf<CDataManager::dicRiftStageTable>(),
     .music = eSound::RiftStage_BGM_Default,
     .keepsSelection = true,
     .experience = Plain,
     .progress = &StageData::riftPossibleStage,
     .ticket = "RiftStageTicket",
     .repeatCount = &BattleSelection::riftStageBattleCount,
     .resistances = &kRiftResistances,
     .entrance = StageKind::Entrance{.cardId = "riftCard",
                                     .map = "Map/RiftMap_1/Preview",
                                     .icon = "Icon_StageRift",
                                     .titleText = TextId::Rift,
                                     .unlockKey = Key::Unlock_Field_RiftStage,
                                     .cutScene = "CutScene_RiftStage"},
     // "Rfit" is how the analytics have always spelled the rift's play event; its reports count under that name.
     .events = {"RfitStage_Play_{0}", "RiftStage_Clear_{0}", "RiftStage_Fail_{0}"}},
    {.type = WantedStage,
     .chart = ChartOf<CDataManager::dicWantedStageTable>(),
     .music = eSound::WantedStage_BGM_Default,
     .resultWaitsForBoss = false,
     .progress = &StageData::wantedPossibleStage,
     .resistances = &kWantedResistances,
     .entrance = StageKind::Entrance{.cardId = "wantedCard",
                                     .map = "Map/WantedMap_1/Preview",
                                     .icon = "Icon_StageWanted",
                                     .titleText = TextId::Wanted,
                                     .unlockKey = Key::Unlock_Field_WantedStage,
                                     .isClosedNow = kWeeklyReset,
                                     .closedText = TextId::WeeklyReset,
                                     .allDoneText = TextId::NoMoreWanted,
                                     .cutScene = "CutScene_WantedStage",
                                     .tabWaitsForCutScene = true}},
    {.type = RaidStage,
     .chart = ChartOf<CDataManager::dicRaidStageTable>(),
     .progress = &StageData::raidPossibleStageType1,
     .repeatCount = &BattleSelection::raidStageBattleCount,
     .resistances = &kRaidResistances,
     .entrance = StageKind::Entrance{.cardId = "raidCard",
                                     .map = "Map/RaidMap_1/Preview",
                                     .icon = "Icon_StageRaid",
                                     .titleText = TextId::Raid,
                                     .unlockKey = Key::Unlock_Level_RaidStage,
                                     .isClosedNow = &CTimeManager::IsInInitializingTime,
                                     .closedText = TextId::RaidSettling,
                                     .allDoneText = TextId::RaidAllDone,
                                     .cutScene = "CutScene_RaidStage",
                                     .tabWaitsForCutScene = true}},
    {.type = ThiefStage,
     .chart = ChartOf<CDataManager::dicThiefStageTable>(),
     .music = eSound::Stage_BGM_Default_2,
     .resultWaitsForBoss = false,
     .progress = &StageData::thiefPossibleStage,
     .resistances = &kWantedResistances,
     .entrance = StageKind::Entrance{.cardId = "thiefCard",
                                     .map = "Map/ThiefMap_1/Preview",
                                     .icon = "Icon_StageThief",
                                     .titleText = TextId::ThievesDen,
                                     .unlockKey = Key::Unlock_Level_ThiefStage,
                                     .isClosedNow = kWeeklyReset,
                                     .closedText = TextId::DenResetting,
                                     .allDoneText = TextId::DenAllDone}},
    {.type = RiftHardStage,
     .chart = ChartOf<CDataManager::dicRiftHardStageTable>(),
     .music = eSound::Stage_BGM_Default_3,
     .keepsSelection = true,
     .experience = Plain,
     .progress = &StageData::riftHardPossibeStage,
     .ticket = "RiftHardStageTicket",
     .repeatCount = &BattleSelection::riftHardStageBattleCount,
     .resistances = &kRiftResistances,
     .entrance = StageKind::Entrance{.cardId = "riftHardCard",
                                     .map = "Map/RiftHardMap_1/Preview",
                                     .icon = "Icon_StageRiftHard",
                                     .titleText = TextId::DeepRift,
                                     .unlockKey = Key::Unlock_Level_RiftHardStage},
     .keepsCharge = true},
    {.type = TripStage,
     .chart = ChartOf<CDataManager::dicTripStageTable>(),
     .music = eSound::Stage_BGM_Default_2,
     .progress = &StageData::tripPossibleStage,
     .entrance = StageKind::Entrance{.cardId = "tripCard",
                                     .map = "Map/TripMap_1/Preview",
                                     .icon = "Icon_StageTrip",
                                     .titleText = TextId::Journey,
                                     .unlockKey = Key::Unlock_Level_TripStage}},
    {.type = PrisonStage,
     .chart = ChartOf<CDataManager::dicPrisonStageTable>(),
     .music = eSound::DailyStage_BGM_Default,
     .announcesBoss = false,
     .resultWaitsForBoss = false,
     .progress = &StageData::prisonPossibleStage,
     .resistances = &kWantedResistances,
     .entrance = StageKind::Entrance{.cardId = "prisonCard",
                                     .map = "Map/PrisonMap_1/Preview",
                                     .icon = "Icon_StagePrison",
                                     .titleText = TextId::Prison,
                                     .unlockKey = Key::Unlock_Level_PrisonStage,
                                     .isClosedNow = kWeeklyReset,
                                     .closedText = TextId::PrisonResetting,
                                     .allDoneText = TextId::PrisonAllDone}},
    {.type = DPSTestStage,
     .chart = {FindDamageTestRow, [] { return std::vector{1}; }, DamageTestNameId, DamageTestDebuffs},
     .music = eSound::Stage_BGM_Default_3,
     .resistances = &kNoResistances},
};

/// Filled by the screens of each kind, in the order of the rows.
StageKind::Screens kScreens[std::size(kStageKinds)];

// Progress names the next stage to fight. With 30 stages, 30 means that the last one is still
// ahead and 31 that all are done. The kind must have a `progress` member.
bool IsAllDone(const UserData& user, const StageKind& kind) {
    return kind.PossibleStage(user) > std::ssize(kind.StageIds());
}

// A boss has his own theme whatever the chapter. Otherwise the chapter is the index: chapter 4
// plays Stage_BGM_Default_2, and chapter 7, past the end of the list, gets None.
eSound ChapterMusic(const StageTable& row) {
    constexpr std::array kByChapter = {eSound::None,
                                       eSound::Stage_BGM_Default_1,
                                       eSound::Stage_BGM_Default_2,
                                       eSound::Stage_BGM_Default_3,
                                       eSound::Stage_BGM_Default_2,
                                       eSound::Stage_BGM_Default_3,
                                       eSound::Stage_BGM_Default_3};
    if (IsBossStage(row)) {
        return eSound::Stage_BGM_Boss;
    }
    // The cast turns a negative chapter into a huge index, so the one comparison below catches
    // both ends.
    const auto chapter = static_cast<size_t>(row.chapterId);
    return chapter < kByChapter.size() ? kByChapter[chapter] : eSound::None;
}

} // namespace

// For callers that count on the stage being there. Where it may be missing, FindRow gives null
// instead of throwing.
const StageTable& StageKind::Row(int stageId) const {
    const StageTable* row = FindRow(stageId);
    if (!row) {
        throw std::out_of_range(Format("There is no {0} {1}", type, stageId));
    }
    return *row;
}

// Only the daily stages have an attribute, the weapon style; their id must exist, since At is
// asked for it. Other kinds get an empty string without any lookup.
std::string StageKind::ChapterAttribute(int stageId) const {
    return type == DailyWeaponStage ? CDataManager::dicDailyStageTable.At(stageId).chapterAttribute : "";
}

// The stage id matters for the daily stages alone, which remember one choice for each weapon
// style. Other kinds have one key for all their stages, so callers may pass any id; a kind that
// remembers nothing gives an empty key.
std::string StageKind::SelectionKey(int stageId) const {
    if (!keepsSelection) {
        return {};
    }
    return "Selected_" + (type == DailyWeaponStage ? ChapterAttribute(stageId) : ToText(type));
}

// Each entry joins a preference key, the furthest stage and the last stage's id. Daily stages give
// one entry per weapon style, the other kinds that remember a choice give a single one.
std::vector<StageKind::Selection> StageKind::Selections(const StageData& stages) const {
    if (!keepsSelection) {
        return {};
    }
    if (type != DailyWeaponStage) {
        // The number of stages serves as the last id here, which relies on ids running from 1
        // without gaps.
        return {{SelectionKey(0), stages.*progress, static_cast<int>(std::ssize(StageIds()))}};
    }
    std::vector<Selection> selections;
    int idOffset = 0;
    for (const std::string_view weaponType : kWeaponTypes) {
        // Raised before it is used, as the first style starts at one span and not at 0. With a
        // span of 1000 and 20 stages each, the last ids would be 1020, 2020 and so on, so the
        // order of kWeaponTypes must match that of the ids.
        idOffset += kWeaponStageIdSpan;
        const auto stageCount = std::ranges::count_if(CDataManager::dicDailyStageTable, [&](const auto& entry) {
            return entry.second.chapterAttribute == weaponType;
        });
        selections.push_back({PreferenceKey::SelectedWeaponStage(weaponType), stages.GetCurrentWeaponStage(weaponType),
                              idOffset + static_cast<int>(stageCount)});
    }
    return selections;
}

// A kind's own music wins for all its stages, bosses included, and the row is then not looked up.
// Without it the chapter decides, and a missing stage throws.
eSound StageKind::Music(int stageId) const {
    return music != eSound::None ? music : ChapterMusic(Row(stageId));
}

// Only boss stages are timed, so a limit in the row of another stage has no effect.
int StageKind::TimeLimit(int stageId) const {
    const StageTable& row = Row(stageId);
    return IsBossStage(row) ? CutToInt(row.stageClearLimitTime) : kNoTimeLimit;
}

// The row is read only if the kind gives experience. The player's highest level is not tested
// here, whereas FindExperienceLine does test it.
int64_t StageKind::ClearExperience(const UserData& user, int stageId) const {
    const int64_t rewardExp = experience == None ? 0 : Row(stageId).rewardExp;
    if (experience != Boosted) {
        return rewardExp;
    }
    // The beginner's rate is applied and cut first, then the event: 101 at a rate of 1.5 is 151,
    // and an event value of 2 makes it 302. The multiplication saturates, so a huge product stops
    // at the limit instead of overflowing.
    const int64_t forBeginner = CutToLong(static_cast<float>(rewardExp) * Define::GetBeginnerEXPRate(user));
    // The hard road has no experience event of its own: it pays under the normal stage's.
    return SaturatingMultiply(forBeginner, GetInGameEventValue(eInGameEventType::Exp, NormalStage));
}

// The reference leads straight into the player's data, so writing through it moves his progress at
// once but saves nothing. The kind needs a `progress` member, which the daily and damage test rows
// do not name.
int& StageKind::PossibleStage(UserData& user) const {
    return user.stageData.*progress;
}

int StageKind::PossibleStage(const UserData& user) const {
    return user.stageData.*progress;
}

// For kinds with a `limitKey`, which in the table are the normal and the hard stages with their
// boss repeats.
ContentsLimitData& StageKind::Limit(UserData& user) const {
    return user.dicContentsLimitDatas.At(std::string(limitKey));
}

const ContentsLimitData& StageKind::Limit(const UserData& user) const {
    return user.dicContentsLimitDatas.At(std::string(limitKey));
}

bool StageKind::IsOutOfTickets(const UserData& user) const {
    // A kind without a ticket never runs out, and the test for an empty name also keeps the wallet
    // from being asked for a coin with no name.
    return !ticket.empty() && user.coinData[ticket] <= 0;
}

// The kind must have an entrance, as it is read without a test; the normal, hard and damage test
// rows have none. The answer gives one reason at a time, and the order below decides which.
std::optional<Refusal> StageKind::RefuseEntry(const UserData& user, EntryOrder order) const {
    const std::optional<Refusal> lock = FindContentsLock(user, entrance->unlockKey);
    // Kinds that never close leave `isClosedNow` unset, and the test in front keeps the null
    // pointer from being called.
    const bool isClosed = entrance->isClosedNow && (CTimeManager::Instance().*entrance->isClosedNow)();
    // The lock is normally named first. Only when the stage is both locked and closed, and the
    // caller asks for ClosingFirst, does the closing take its place; a locked stage that is not
    // closed still answers with the lock.
    if (lock && !(isClosed && order == EntryOrder::ClosingFirst)) {
        return lock;
    }
    if (isClosed) {
        return Refusal{entrance->closedText};
    }
    // Only kinds with a text for it are asked whether all is done, which also spares kinds without
    // `progress` the lookup.
    if (entrance->allDoneText != 0 && IsAllDone(user, *this)) {
        return Refusal{entrance->allDoneText};
    }
    return std::nullopt;
}

std::optional<Refusal> StageKind::RefuseRetry(const UserData& user, int stageId) const {
    // The switch sits in a lambda that is called on the spot, so each case can return its answer
    // directly and all share the one refusal text.
    const bool isRefused = [&] {
        switch (retry) {
        case Retry::Free:
            return false;
        case Retry::WhileTickets:
            return IsOutOfTickets(user);
        case Retry::UnlessBossBarred:
            // This retry rule belongs to the normal and hard rows only, because Road takes any
            // other type for the normal road.
            return Road(type).IsBarred(user, stageId);
        }
        // Reached only by a value outside the cases above, which is then treated as free.
        return false;
    }();
    return isRefused ? std::optional(Refusal{TextId::NoRepeatLeft}) : std::nullopt;
}

// The place of this row in kStageKinds is the index of its screens: HardStage, the second row,
// gets kScreens[1]. That works only on the table's own elements, so hold kinds by reference or
// pointer; a copy would give a meaningless index. The screens can be changed although the kind is
// const.
StageKind::Screens& StageKind::screens() const {
    return kScreens[this - std::begin(kStageKinds)];
}

std::span<const StageKind> StageKinds() {
    return kStageKinds;
}

// Finds the row of any described kind, whether or not it is fought on the stage field. A type
// without a row throws.
const StageKind& DescriptionOf(eStageBattleType type) {
    const auto found = std::ranges::find(kStageKinds, type, &StageKind::type);
    if (found == std::end(kStageKinds)) {
        throw std::out_of_range(Format("{0} has no description", type));
    }
    return *found;
}

// Null means that the kind is described but not fought on the stage field; a type with no row at
// all still throws, from DescriptionOf.
const StageKind* FindStageKind(eStageBattleType type) {
    const StageKind& kind = DescriptionOf(type);
    return kind.IsOnStageField() ? &kind : nullptr;
}

// The strict form, for callers that go on to use the stage field: both an unknown type and one
// fought elsewhere throw.
const StageKind& StageKindOf(eStageBattleType type) {
    const StageKind* kind = FindStageKind(type);
    if (!kind) {
        throw std::out_of_range(Format("{0} is not fought on the stage field", type));
    }
    return *kind;
}

const StageKind& CurrentStageKind() {
    return StageKindOf(BattleSelection::Instance().stageBattleType);
}

// Throws if the selected stage does not exist in the selected kind, so type and stage have to be
// changed together.
const StageTable& CurrentStageRow() {
    return CurrentStageKind().Row(BattleSelection::Instance().currentStage);
}

} // namespace varnok
