/*
 * Holds the loaded game data as static containers, shared by the whole program. Loaders fill them
 * from charts, mostly one record per key, with lists or inner maps where several rows share a key.
 * The records are stored by value, so a row lives until its registry is cleared or replaced. A
 * registry declared here also needs its line in the source file, which both defines it and signs
 * it up for `ClearRegistries`.
 */
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/rows/BattleTables.h"
#include "data/rows/CollectibleTables.h"
#include "data/rows/ConfigTables.h"
#include "data/rows/EquipmentTables.h"
#include "data/rows/GachaTables.h"
#include "data/rows/LegacyTables.h"
#include "data/rows/RewardTables.h"
#include "data/rows/ShopTables.h"
#include "data/rows/StageTables.h"
#include "data/rows/TextTables.h"
#include "data/rows/TrainingTables.h"

namespace varnok {

/// The rows of every chart, in chart order. The game reaches them through `CDataManager`, on the main thread only.
class ChartRegistries {
public:
    // Empties every registry that signed up, the texts and the server's box list included. A
    // caller who wants to keep one must move it out first and back afterwards, as
    // `TableHandler::ResetTable` does.
    static void ClearRegistries();

    // Texts and configuration.
    static OrderedMap<std::string, StringTable> dicStringTable;
    static OrderedMap<int, StringExTable> dicStringExTable;
    // Comes from a built-in resource through `TableHandler::SetStringDefTable`; the list in
    // `Charts.cpp` has no entry for it, so it does not count among the loaded charts.
    static OrderedMap<int, StringDefTable> dicStringDefTable;
    // This table and the two below share one record type, and `Charts.cpp` lists a single
    // ForbiddenWord chart.
    static OrderedMap<int, ForbiddenWordTable> dicForbiddenNicknameTable;
    static OrderedMap<int, OrderedMap<int, ForbiddenWordTable>> dicForbiddenChatMatchTable; ///< By `GetIndex`, then id.
    static OrderedMap<int, ForbiddenWordTable> dicForbiddenChatLikeTable;
    static OrderedMap<std::string, ConstTable> dicConstTable;
    // When `ChartRow::Register` fills a map with an enum key like this one, it reads the key cell
    // as an `int` and casts it.
    static OrderedMap<eSound, SoundTable> dicSoundTable;
    static OrderedMap<std::string, CoinsTable> dicCoinsTable; ///< In display order.

    // Stages.
    static OrderedMap<int, StageTable> dicStageTable;
    // Shares its record type with `dicStageTable` but is a map of its own, so the same id can
    // stand in both. Code that is handed a `StageTable` cannot tell from its type which map it
    // came from.
    static OrderedMap<int, StageTable> dicHardStageTable;
    static OrderedMap<int, DailyStageTable> dicDailyStageTable;
    static OrderedMap<int, RiftStageTable> dicRiftStageTable;
    static OrderedMap<int, RiftHardStageTable> dicRiftHardStageTable;
    static OrderedMap<int, WantedStageTable> dicWantedStageTable;
    static OrderedMap<int, ThiefStageTable> dicThiefStageTable;
    static OrderedMap<int, PrisonStageTable> dicPrisonStageTable;
    static OrderedMap<int, TripStageTable> dicTripStageTable;
    static OrderedMap<int, RaidStageTable> dicRaidStageTable;
    static OrderedMap<int, EnemyTable> dicEnemyTable;
    static OrderedMap<int, FlyMoveTable> dicFlyMoveTable;
    static OrderedMap<int, DemonSoulTable> dicDemonSoulTable;
    static OrderedMap<int, InGameEventTable> dicInGameEventTable;
    static OrderedMap<std::string, OrderedMap<int, StagePassTable>> dicStagePassTable;

    // Growth. A list holds level L at position L - 1.
    static OrderedMap<int, LevelTable> dicLevelTable;
    // Level 1 stands at index 0 and level 30 at index 29. Level 0 has no entry, so it must be
    // handled before the subtraction.
    static OrderedMap<int, std::vector<ForceStatTable>> dicForceStatTable;
    static OrderedMap<int, ForceNameTable> dicForceNameTable;
    static OrderedMap<int, std::vector<BuffStatTable>> dicBuffStatTable;
    static OrderedMap<int, BuffNameTable> dicBuffNameTable;
    static OrderedMap<int, MindTable> dicMindTable;
    static OrderedMap<std::string, BattleScoreTable> dicBattleScoreTable;

    // Equipment.
    static OrderedMap<int, std::vector<EquipmentStatTable>> dicEquipmentStatTable; ///< At grade less rarity.
    // Holds its own records, apart from the lists above: a change to a record in one registry does
    // not show in the other.
    static OrderedMap<int, EquipmentStatTable> dicDropBoxToEquipmentTable;
    static OrderedMap<int, EquimentNameTable> dicEquipmentNameTable;
    static OrderedMap<int, std::vector<EquipmentLimitTable>> dicEquipmentLimitTable;
    // Both keys are plain `int`, so grade and rarity swapped by mistake still compile and simply
    // find the wrong list or none.
    static OrderedMap<int, OrderedMap<int, std::vector<EnchantmentTable>>> dicEnchantmentTable; ///< Grade, rarity.
    static OrderedMap<int, OrderedMap<int, std::vector<GradeUpTable>>> dicGradeUpTable;         ///< Grade, rarity.
    static OrderedMap<int, GradeUpFinalCostTable> dicGradeUpFinalCostTable;
    static OrderedMap<int, CollectionTable> dicCollectionTable;

    // Drops and draws.
    static OrderedMap<int, std::vector<DropBoxTable>> dicDropBoxTable;
    // A plain list has no key, so unlike a map filled through `Register` it does not reject a
    // repeated entry.
    static std::vector<int> liDropBoxIdTable;
    static OrderedMap<int, int> dicDropBoxAllRate;
    static OrderedMap<std::string, GachaBoxTable> dicGachaBoxTable;
    static OrderedMap<std::string, std::vector<GachaBoxRewardTable>> dicGachaBoxRewardTable;
    static OrderedMap<std::string, GachaBoxRateTable> dicGachaBoxRateTable;
    // Each name is stored as both key and value, so looking one up only answers whether the server
    // has that table.
    static OrderedMap<std::string, std::string> dicProbabilityBoxList; ///< The server's draw tables.

    // Collectibles.
    static OrderedMap<int, CostumeTable> dicCostumeTable;
    static OrderedMap<int, CostumeSetTable> dicCostumeSetTable;
    static OrderedMap<int, std::vector<PetTable>> dicPetTable;
    static OrderedMap<int, VarnokTitleTable> dicVarnokTitleTable;
    static std::vector<VarnokMissionTable> liVarnokMissionTable;
    static OrderedMap<std::string, CutSceneTable> dicCutSceneTable;
    static OrderedMap<std::string, VarnokLegacyTypeTable> dicVarnokLegacyTypeTable;
    // `TableHandler::UpdateVarnokLegacyRate` looks up each id of the rate lists here, for its
    // weight and its top level, so this table must be loaded before that call.
    static OrderedMap<int, VarnokLegacyStatTable> dicVarnokLegacyStatTable;
    // Changes after loading: `TableHandler::UpdateVarnokLegacyRate` erases entries, sorts the
    // lists and overwrites the rates with running totals. It also outlives
    // `TableHandler::ResetTable`.
    static OrderedMap<std::string, std::vector<VarnokLegacyRate>> dicVarnokLegacyRateTable;

    // Shop and limits.
    static OrderedMap<std::string, std::vector<ShopTable>> dicShopTable; ///< By purchase code.
    static OrderedMap<std::string, ShopEventPeriodTable> dicShopEventPeriodTable;
    static OrderedMap<std::string, std::vector<EventShopTable>> dicEventShopTable;
    static OrderedMap<std::string, EventTable> dicEventTable;
    static OrderedMap<std::string, PurchaseLimitTable> dicPurchaseLimitTable;
    static OrderedMap<std::string, OneTimePurchaseLimitTable> dicOneTimePurchaseLimitTable;
    static OrderedMap<std::string, ContentsLimitTable> dicContentsLimitTable;

    // Rewards and missions.
    static OrderedMap<std::string, std::vector<TimeRewardTable>> dicTimeRewardTable;
    static OrderedMap<int, GuestBookTable> dicGuestBookTable;
    static OrderedMap<std::string, MissionTable> dicMissionTable;
    static OrderedMap<int, GuideMissionTable> dicGuideMissionTable; ///< By step.
    static OrderedMap<int, BeginnerAttendanceTable> dicBeginnerAttendanceTable;
    static OrderedMap<int, MonthlyAttendanceTable> dicMonthlyAttendanceTable;
    static OrderedMap<int, SeasonAttendanceTable> dicSeaonAttendanceTable;
};

} // namespace varnok
