/*
 * Ties each chart's name to the function that loads it and to the kind of archive it has. Lookup,
 * counting and loading all work from this one array, so a chart added to it is at once known to
 * `FindChart`, to `TableHandler` and to `LoadBuiltCharts`. The last of these walks the array in
 * order, reads each JSON text from the build and hands it to the chart's loader.
 */
#include "data/Charts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "data/loaders/Loaders.h"

namespace varnok {
namespace {

using namespace loaders;
using enum ChartInfo::Archive;

// The array's order is the load order. An entry without a third value is `Encrypted`, the default
// in `ChartInfo`. The names are literals and the array lives as long as the program, which lets
// `TableHandler` keep views of the names. Names should stay unique, since a search stops at the
// first match.
constexpr auto kCharts = std::to_array<ChartInfo>({
    {"String", SetStringTable, Plain},
    {"StringEx", SetStringExTable, Plain},
    {"Coin", SetCoinsTable},
    {"Level", SetLevelTable},
    {"Stage", SetStageTable},
    {"HardStage", SetHardStageTable},
    {"ForceStat", SetForceStatTable},
    {"ForceName", SetForceNameTable, Plain},
    {"Mind", SetMindTable},
    {"EquipmentStat", SetEquipmentStatTable},
    {"EquipmentName", SetEquipmentNameTable, Plain},
    {"Enchantment", SetEnchantmentTable},
    {"Enemy", SetEnemyTable},
    {"Const", SetConstTable},
    {"DropBox", SetDropBoxTable},
    {"Upgrade", SetGradeUpTable},
    {"UpgradeStep", SetUpgradeStepTable},
    {"Shop", SetShopTable},
    {"GachaBox", SetGachaBoxTable},
    {"Pet", SetPetTable},
    {"BuffStat", SetBuffStatTable},
    {"BuffName", SetBuffNameTable, Plain},
    {"Costume", SetCostumeTable},
    {"CostumeSet", SetCostumeSetTable},
    {"DailyStage", SetDailyStageTable},
    {"FlyMove", SetFlyMoveTable},
    {"CutScene", SetCutSceneTable, Plain},
    {"GachaBoxRate", SetGachaBoxRateTable},
    {"GuideMission", SetGuideMissionTable},
    {"ForbiddenWord", SetForbiddenWordTable, Plain},
    {"Sound", SetSoundTable},
    {"StagePass", SetStagePassTable},
    {"ContentsLimit", SetContentLimitTable},
    {"PurchaseLimit", SetPurchaseLimitTable},
    {"Mission", SetMissionTable},
    {"GachaBoxReward", SetGachaBoxRewardTable},
    {"RiftStage", SetRiftStageTable},
    {"DemonSoul", SetDemonSoulTable},
    {"OnetimeProduct", SetOneTimePurchaseLimitTable},
    {"BattleScore", SetBattleScoreTable},
    {"WantedStage", SetWantedStageTable},
    {"Collection", SetCollectionTable},
    {"VarnokTitle", SetVarnokTitleTable},
    {"Beginner", SetBeginnerAttendanceTable},
    {"Attendance", SetMonthlyAttendanceTable},
    {"GuestBook", SetGuestBookTable},
    {"VarnokLegacyType", SetVarnokLegacyTypeTable},
    {"VarnokLegacyStat", SetVarnokLegacyStatTable},
    {"SeasonAttendance", SetSeasonAttendanceTable},
    {"RaidStage", SetRaidStageTable},
    {"ThiefStage", SetThiefStageTable},
    {"EquipmentLimit", SetEquipmentLimitTable},
    {"RiftHardStage", SetRiftHardStageTable},
    {"VarnokMission", SetVarnokMissionTable},
    {"TimeReward", SetTimeRewardTable},
    {"TripStage", SetTripStageTable},
    {"EventShop", SetEventShopTable},
    {"Event", SetEventTable},
    {"PrisonStage", SetPrisonStageTable},
    {"ShopEventPeriod", SetShopEventPeriodTable},
    {"InGameEvent", SetInGameEventTable},
});

} // namespace

std::span<const ChartInfo> AllCharts() {
    return kCharts;
}

const ChartInfo* FindChart(std::string_view name) {
    // The comparison is exact, letter case included: "Stage" is found, "stage" gives null.
    const auto found = std::ranges::find(kCharts, name, &ChartInfo::name);
    return found == kCharts.end() ? nullptr : &*found;
}

std::filesystem::path BuiltChartPath(const std::filesystem::path& assets, std::string_view name) {
    // For "Stage" this gives `charts/json/Stage.json` below the assets folder. The name is not
    // checked against the list.
    return assets / "charts/json" / fmt::format("{}.json", name);
}

void LoadBuiltCharts() {
    LoadBuiltCharts(Paths::Assets());
}

void LoadBuiltCharts(const std::filesystem::path& assets) {
    // Nothing is cleared beforehand, so a key that is already registered makes
    // `ChartRow::Register` throw. A failure ends the loop and leaves the charts before it loaded.
    for (const ChartInfo& chart : kCharts) {
        // The rows point into the document, so it needs a name and must live until the loader
        // returns. No listener is passed on the next line, so cells that fall back to a default go
        // unreported here.
        const Json document = Json::Parse(ReadFile(BuiltChartPath(assets, chart.name)));
        chart.load(ChartReader(chart.name, document));
    }
}

} // namespace varnok
