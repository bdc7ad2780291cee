/*
 * Declares the chart loaders, all with the same signature, so they can be called alike or kept in
 * one table of function pointers. They return nothing: what they load is found in the registries.
 * Steps that follow a loader's loop, such as sorting the coins or storing the drop box sums, are
 * not reached when a row throws.
 */
#pragma once

#include "data/ChartReader.h"

/// Each loader adds a chart's rows to its registries. It throws `ChartError` at the first row that it cannot take,
/// and the rows before that one stay.
namespace varnok::loaders {

void SetStringTable(const ChartReader& chart);
void SetStringExTable(const ChartReader& chart);
void SetStringDefTable(const ChartReader& chart);
void SetForbiddenWordTable(const ChartReader& chart);

void SetConstTable(const ChartReader& chart);
void SetSoundTable(const ChartReader& chart);
// Leaves the coins sorted by their sort index, across the whole registry.
void SetCoinsTable(const ChartReader& chart);

void SetStageTable(const ChartReader& chart);
void SetHardStageTable(const ChartReader& chart);
void SetDailyStageTable(const ChartReader& chart);
void SetRiftStageTable(const ChartReader& chart);
void SetRiftHardStageTable(const ChartReader& chart);
void SetWantedStageTable(const ChartReader& chart);
void SetThiefStageTable(const ChartReader& chart);
void SetPrisonStageTable(const ChartReader& chart);
void SetTripStageTable(const ChartReader& chart);
void SetRaidStageTable(const ChartReader& chart);

void SetEnemyTable(const ChartReader& chart);
void SetFlyMoveTable(const ChartReader& chart);
void SetDemonSoulTable(const ChartReader& chart);
void SetInGameEventTable(const ChartReader& chart);
void SetStagePassTable(const ChartReader& chart);

void SetForceStatTable(const ChartReader& chart);
void SetForceNameTable(const ChartReader& chart);
void SetBuffStatTable(const ChartReader& chart);
void SetBuffNameTable(const ChartReader& chart);
void SetMindTable(const ChartReader& chart);
void SetLevelTable(const ChartReader& chart);
void SetBattleScoreTable(const ChartReader& chart);

void SetEquipmentStatTable(const ChartReader& chart);
void SetEquipmentNameTable(const ChartReader& chart);
// On return each group stands in ascending order of the rows' own percents, and the percent field
// holds the running total.
void SetEquipmentLimitTable(const ChartReader& chart);
// Reads the same columns as SetGradeUpTable, apart from the id column.
void SetEnchantmentTable(const ChartReader& chart);
void SetGradeUpTable(const ChartReader& chart);
// Stores its costs by grade, not by step id.
void SetUpgradeStepTable(const ChartReader& chart);
void SetCollectionTable(const ChartReader& chart);

// Starts by clearing the drop boxes, so a second call replaces them and does not add to them.
void SetDropBoxTable(const ChartReader& chart);
void SetGachaBoxTable(const ChartReader& chart);
void SetGachaBoxRewardTable(const ChartReader& chart);
void SetGachaBoxRateTable(const ChartReader& chart);

void SetCostumeTable(const ChartReader& chart);
// Takes one row per passive skill step; the title and costume ids come from the first row of a
// set.
void SetCostumeSetTable(const ChartReader& chart);
// Appends to each pet's list, so the order of its levels is the order of the rows.
void SetPetTable(const ChartReader& chart);
void SetVarnokTitleTable(const ChartReader& chart);
void SetVarnokMissionTable(const ChartReader& chart);
void SetCutSceneTable(const ChartReader& chart);

void SetVarnokLegacyTypeTable(const ChartReader& chart);
// Clears the rate lists only if the stat registry is empty, so that registry must be reset before
// a full reload.
void SetVarnokLegacyStatTable(const ChartReader& chart);

void SetShopTable(const ChartReader& chart);
void SetShopEventPeriodTable(const ChartReader& chart);
void SetEventShopTable(const ChartReader& chart);
void SetEventTable(const ChartReader& chart);
void SetPurchaseLimitTable(const ChartReader& chart);
void SetOneTimePurchaseLimitTable(const ChartReader& chart);
void SetContentLimitTable(const ChartReader& chart);

void SetTimeRewardTable(const ChartReader& chart);
void SetGuestBookTable(const ChartReader& chart);
void SetMissionTable(const ChartReader& chart);
void SetGuideMissionTable(const ChartReader& chart);
void SetBeginnerAttendanceTable(const ChartReader& chart);
void SetMonthlyAttendanceTable(const ChartReader& chart);
void SetSeasonAttendanceTable(const ChartReader& chart);

} // namespace varnok::loaders
