/*
 * Defines the static registries and keeps, beside them, one reset function for each. Every
 * definition is initialised through `Enlist`, which records the reset function and returns an
 * empty container. `ClearRegistries` later runs the recorded functions, so a registry defined with
 * the macro needs no further entry anywhere to be cleared.
 */
#include "data/ChartRegistries.h"

#include <functional>

namespace varnok {
namespace {

// Variables of one source file are initialised from top to bottom. Standing above the registries,
// this list is ready before the first of them signs up.
std::vector<std::function<void()>> registryClearers;

/// The first value of a registry; taking it also signs the registry up for `ClearRegistries`.
template <typename Registry>
Registry Enlist(Registry* registry) {
    // Only the address is stored here, because the registry itself is still being initialised.
    // Assigning a fresh object, rather than calling a clear method, suits both `OrderedMap` and
    // `std::vector`.
    registryClearers.emplace_back([registry] { *registry = Registry(); });
    return {};
}

} // namespace

// The reset functions stay in the list, so this can run any number of times. No pointer or
// reference to a row may be kept across the call.
void ChartRegistries::ClearRegistries() {
    for (const auto& clear : registryClearers) {
        clear();
    }
}

// `decltype` takes the type from the declaration in the class, so a type is changed in the header
// alone. It also keeps the commas of the map types out of the macro's argument.
#define VARNOK_DEFINE_REGISTRY(name) \
    decltype(ChartRegistries::name) ChartRegistries::name = Enlist(&ChartRegistries::name)

// The three string tables are cleared like the others. `TableHandler::ResetTable` moves them aside
// first when they have to survive.
VARNOK_DEFINE_REGISTRY(dicStringTable);
VARNOK_DEFINE_REGISTRY(dicStringExTable);
VARNOK_DEFINE_REGISTRY(dicStringDefTable);
VARNOK_DEFINE_REGISTRY(dicForbiddenNicknameTable);
VARNOK_DEFINE_REGISTRY(dicForbiddenChatMatchTable);
VARNOK_DEFINE_REGISTRY(dicForbiddenChatLikeTable);
VARNOK_DEFINE_REGISTRY(dicConstTable);
VARNOK_DEFINE_REGISTRY(dicSoundTable);
VARNOK_DEFINE_REGISTRY(dicCoinsTable);

VARNOK_DEFINE_REGISTRY(dicStageTable);
VARNOK_DEFINE_REGISTRY(dicHardStageTable);
VARNOK_DEFINE_REGISTRY(dicDailyStageTable);
VARNOK_DEFINE_REGISTRY(dicRiftStageTable);
VARNOK_DEFINE_REGISTRY(dicRiftHardStageTable);
VARNOK_DEFINE_REGISTRY(dicWantedStageTable);
VARNOK_DEFINE_REGISTRY(dicThiefStageTable);
VARNOK_DEFINE_REGISTRY(dicPrisonStageTable);
VARNOK_DEFINE_REGISTRY(dicTripStageTable);
VARNOK_DEFINE_REGISTRY(dicRaidStageTable);
VARNOK_DEFINE_REGISTRY(dicEnemyTable);
VARNOK_DEFINE_REGISTRY(dicFlyMoveTable);
VARNOK_DEFINE_REGISTRY(dicDemonSoulTable);
VARNOK_DEFINE_REGISTRY(dicInGameEventTable);
VARNOK_DEFINE_REGISTRY(dicStagePassTable);

VARNOK_DEFINE_REGISTRY(dicLevelTable);
VARNOK_DEFINE_REGISTRY(dicForceStatTable);
VARNOK_DEFINE_REGISTRY(dicForceNameTable);
VARNOK_DEFINE_REGISTRY(dicBuffStatTable);
VARNOK_DEFINE_REGISTRY(dicBuffNameTable);
VARNOK_DEFINE_REGISTRY(dicMindTable);
VARNOK_DEFINE_REGISTRY(dicBattleScoreTable);

VARNOK_DEFINE_REGISTRY(dicEquipmentStatTable);
VARNOK_DEFINE_REGISTRY(dicDropBoxToEquipmentTable);
VARNOK_DEFINE_REGISTRY(dicEquipmentNameTable);
VARNOK_DEFINE_REGISTRY(dicEquipmentLimitTable);
VARNOK_DEFINE_REGISTRY(dicEnchantmentTable);
VARNOK_DEFINE_REGISTRY(dicGradeUpTable);
VARNOK_DEFINE_REGISTRY(dicGradeUpFinalCostTable);
VARNOK_DEFINE_REGISTRY(dicCollectionTable);

VARNOK_DEFINE_REGISTRY(dicDropBoxTable);
VARNOK_DEFINE_REGISTRY(liDropBoxIdTable);
VARNOK_DEFINE_REGISTRY(dicDropBoxAllRate);
VARNOK_DEFINE_REGISTRY(dicGachaBoxTable);
VARNOK_DEFINE_REGISTRY(dicGachaBoxRewardTable);
VARNOK_DEFINE_REGISTRY(dicGachaBoxRateTable);
// Filled by `TableHandler::AddBoxList` from the server's list, not from a chart, yet cleared with
// the rest.
VARNOK_DEFINE_REGISTRY(dicProbabilityBoxList);

VARNOK_DEFINE_REGISTRY(dicCostumeTable);
VARNOK_DEFINE_REGISTRY(dicCostumeSetTable);
VARNOK_DEFINE_REGISTRY(dicPetTable);
VARNOK_DEFINE_REGISTRY(dicVarnokTitleTable);
VARNOK_DEFINE_REGISTRY(liVarnokMissionTable);
VARNOK_DEFINE_REGISTRY(dicCutSceneTable);
VARNOK_DEFINE_REGISTRY(dicVarnokLegacyTypeTable);
VARNOK_DEFINE_REGISTRY(dicVarnokLegacyStatTable);
// `TableHandler::ResetTable` saves these lists before clearing and always puts them back.
VARNOK_DEFINE_REGISTRY(dicVarnokLegacyRateTable);

VARNOK_DEFINE_REGISTRY(dicShopTable);
VARNOK_DEFINE_REGISTRY(dicShopEventPeriodTable);
VARNOK_DEFINE_REGISTRY(dicEventShopTable);
VARNOK_DEFINE_REGISTRY(dicEventTable);
VARNOK_DEFINE_REGISTRY(dicPurchaseLimitTable);
VARNOK_DEFINE_REGISTRY(dicOneTimePurchaseLimitTable);
VARNOK_DEFINE_REGISTRY(dicContentsLimitTable);

VARNOK_DEFINE_REGISTRY(dicTimeRewardTable);
VARNOK_DEFINE_REGISTRY(dicGuestBookTable);
VARNOK_DEFINE_REGISTRY(dicMissionTable);
VARNOK_DEFINE_REGISTRY(dicGuideMissionTable);
VARNOK_DEFINE_REGISTRY(dicBeginnerAttendanceTable);
VARNOK_DEFINE_REGISTRY(dicMonthlyAttendanceTable);
VARNOK_DEFINE_REGISTRY(dicSeaonAttendanceTable);

} // namespace varnok
