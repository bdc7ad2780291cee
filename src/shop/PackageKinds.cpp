/*
 * Holds the shop's layout as constant data: a table of tile kinds and, for each tab, an ordered
 * list that pairs a kind's name with a product code. TilesOf gives the list of a tab, and
 * FindPackageKind turns a kind's name into the row that tells PackageBase how to draw the tile.
 * The two are joined by text alone, so a name must be spelled alike in both. The data lasts as
 * long as the program, so the pointers and spans handed out stay valid.
 */
#include "shop/PackageKinds.h"

#include <algorithm>

namespace varnok {
namespace {

using enum eTileAmount;
using enum eTileLimit;

// Each base is one below the first caption's text id, because SetLabels adds an index that starts
// at 1. Base 2120 with two captions reads 2121 and 2122, and base 2122 with two reads 2123 and
// 2124, so the ranges do not overlap.
constexpr int kBoosterLabels = 2120;
constexpr int kCoinBoosterLabels = 2122;
constexpr int kRemoveAdsLabels = 2125;
constexpr int kPassLabels = 2127;
constexpr int kMinGradeLabels = 2129;
constexpr int kFirstPurchaseLabels = 2134;

// The fields go by position: name, amount, limit, caption base, caption count, picture, twin and
// sale window. A row may stop early, but to set a late field it must spell out those before it, as
// EventCoinPackage does to reach its final true.
constexpr PackageKind kKinds[] = {
    {"GemPackage", FirstRowWithBonus, Counted, 0, 0, {}, eTileTwin::GemPack},
    {"EventGemPackage", HalfWithBonus, Counted, kFirstPurchaseLabels, 1, {}, eTileTwin::EventTwin},
    {"BeginnerPackage", GemRow, Counted},
    {"PetPackage", GemRow, Counted},
    {"CostumePackage", GemRow, Counted},
    {"RemoveAdsPackage", GemRow, Counted, kRemoveAdsLabels, 1, "Icon_Video"},
    {"MinGradePackage", GemRow, Counted, kMinGradeLabels, 1},
    {"BoosterPackage", FirstRow, Counted, kBoosterLabels, 2, "Icon_Boost"},
    // The blessing of coins says what it doubles, and not what the battle charm does.
    {"CoinBoosterPackage", FirstRow, Counted, kCoinBoosterLabels, 2, "Gold_Up_Val_1300"},
    {"LimitUpgradePackage", EveryRow, Counted},
    {"RaidPointPackage", EveryRow, Counted},
    {"RaidStageTicketPackage", EveryRow, Counted},
    {"RiftHardPackage", EveryRow, Counted},
    {"RiftPointPackage", EveryRow, Counted},
    {"SelectedLegendPackage", GemRow, OnceLabel},
    {"GoldPackage", FirstRow, Never},
    {"MileagePackage", FirstRow, Never},
    {"RiftPackage", FirstRow, Never},
    {"PurchaseLimitPackage_RiftPoint", FirstRow, PointCount},
    {"EventCoinPackage", EveryRow, Counted, 0, 0, {}, eTileTwin::None, true},
    {"LaunchingPackcage", GemRow, Counted, 0, 0, {}, eTileTwin::None, true},
    // A pass shows the gilded medallion of its track on the pass screen.
    {"StagePassPackage", FirstRow, Counted, kPassLabels, 1, "Pass_Paid_Stage"},
    {"LevelPassPackage", FirstRow, Counted, kPassLabels, 1, "Pass_Paid_Level"},
    {"RiftStagePassPackage", FirstRow, Counted, kPassLabels, 1, "Pass_Paid_RiftStage"},
    {"RiftHardStagePassPackage", FirstRow, Counted, kPassLabels, 1, "Pass_Paid_RiftHardStage"},
    {"DailyGemPackage", FirstRow, Counted},
};

// One kind can serve several products: BeginnerPackage draws three of these tiles and
// StagePassPackage five. The code, not the kind, decides which rows a tile reads.
constexpr ShopTile kNicePackages[] = {
    {"BeginnerPackage", "staterpack_5500"},
    {"BeginnerPackage", "midpack_33000"},
    {"RemoveAdsPackage", "rezaridu_viruzovor_9900"},
    {"BoosterPackage", "unlimit_boost_11000"},
    {"CoinBoosterPackage", "coin_blessing_11000"},
    {"LimitUpgradePackage", "limitupgrade_33000"},
    {"BeginnerPackage", "flatrate_guestbook_5500"},
    {"StagePassPackage", "stagepass_33000"},
    {"StagePassPackage", "stagepass2_33000"},
    {"StagePassPackage", "stagepass3_33000"},
    {"StagePassPackage", "stagepass4_33000"},
    {"StagePassPackage", "stagepass5_33000"},
    {"LevelPassPackage", "levelpass_33000"},
    {"LevelPassPackage", "levelpass2_33000"},
    {"LevelPassPackage", "levelpass3_33000"},
    {"RiftStagePassPackage", "riftstagepass_33000"},
    {"RiftStagePassPackage", "riftstagepass2_33000"},
    {"RiftHardStagePassPackage", "rifthardstagepass_33000"},
    {"RiftHardStagePassPackage", "rifthardstagepass2_33000"},
    {"DailyGemPackage", "flatrate_gem_33000"},
};

// RewardAdsGemPackage has no row in kKinds, so FindPackageKind gives null for it and its tile
// cannot go through SetPackage. Each event pack stands just before its plain twin, so the one that
// shows keeps the same place in the order. The codes must keep the form that TwinCode builds, with
// "_event_" between the name and the price.
constexpr ShopTile kGemPackages[] = {
    {"RewardAdsGemPackage", "AdsGem_1"}, {"EventGemPackage", "varnokgem_event_3300"},
    {"GemPackage", "varnokgem_3300"},    {"EventGemPackage", "varnokgem_event_5500"},
    {"GemPackage", "varnokgem_5500"},    {"EventGemPackage", "varnokgem_event_11000"},
    {"GemPackage", "varnokgem_11000"},   {"EventGemPackage", "varnokgem_event_33000"},
    {"GemPackage", "varnokgem_33000"},   {"EventGemPackage", "varnokgem_event_55000"},
    {"GemPackage", "varnokgem_55000"},   {"EventGemPackage", "varnokgem_event_110000"},
    {"GemPackage", "varnokgem_110000"},
};

// The selected tiles carry the fixed one-per-account words, while the sets below them show a
// counted limit line.
constexpr ShopTile kMinGradePackages[] = {
    {"SelectedLegendPackage", "selected_weapon_110000"},
    {"SelectedLegendPackage", "selected_defense_110000"},
    {"SelectedLegendPackage", "selected_accessory_110000"},
    {"MinGradePackage", "legendset1_55000"},
    {"MinGradePackage", "legendset2_55000"},
    {"MinGradePackage", "legendset3_55000"},
    {"MinGradePackage", "legendset4_55000"},
    {"MinGradePackage", "legendset5_55000"},
    {"MinGradePackage", "legendset6_55000"},
    {"MinGradePackage", "legendset7_55000"},
    {"MinGradePackage", "legendset8_55000"},
};

// These kinds fix no picture, so SetPicture takes it from the product's first row that is not a
// coin.
constexpr ShopTile kBattleAssistancePackages[] = {
    {"PetPackage", "pet_miho_55000"},
    {"CostumePackage", "costume_varnokunion_55000"},
    {"CostumePackage", "costume_varnokmechanic_55000"},
    {"CostumePackage", "costume_varnokancestor_55000"},
    {"CostumePackage", "anotherworld_33000"},
};

// GoldPackage draws the medal codes as well as the gold ones, and its Never limit keeps
// UpdatePurchaseState from covering them. The packs after them list every row and have a counted
// limit.
constexpr ShopTile kCoinPackages[] = {
    {"GoldPackage", "GoldShop_1"},
    {"GoldPackage", "GoldShop_2"},
    {"GoldPackage", "GoldShop_3"},
    {"GoldPackage", "GoldShop_4"},
    {"GoldPackage", "MedalShop_1"},
    {"GoldPackage", "MedalShop_2"},
    {"GoldPackage", "MedalShop_3"},
    {"GoldPackage", "MedalShop_4"},
    {"RiftPointPackage", "riftpack_33000"},
    {"RiftPointPackage", "riftpack_55000"},
    {"RiftPointPackage", "riftpack_99000"},
    {"RiftHardPackage", "rifthardpack_5500"},
    {"RiftHardPackage", "rifthardpack_55000"},
    {"RiftHardPackage", "rifthardpack_99000"},
    {"RaidStageTicketPackage", "raidpack_5500"},
    {"RaidStageTicketPackage", "raidpack_55000"},
    {"RaidStageTicketPackage", "raidpack_99000"},
    {"RaidPointPackage", "raidpointpack_5500"},
    {"RaidPointPackage", "raidpointpack_55000"},
    {"RaidPointPackage", "raidpointpack_99000"},
};

// Each group of four opens with a tile without a limit, followed by three whose remaining count
// takes the place of the amount.
constexpr ShopTile kRiftPackages[] = {
    {"RiftPackage", "RiftShop_100000"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_100001"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_100002"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_100003"},
    {"RiftPackage", "RiftShop_200000"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_200001"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_200002"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_200003"},
    {"RiftPackage", "RiftShop_300000"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_300001"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_300002"},
    {"PurchaseLimitPackage_RiftPoint", "RiftShop_300003"},
};

// The kind does not fix the currency; the price and the way of buying come from the product's
// first row.
constexpr ShopTile kMileagePackages[] = {
    {"MileagePackage", "MileageShop_30000"}, {"MileagePackage", "MileageShop_30001"},
    {"MileagePackage", "MileageShop_30002"}, {"MileagePackage", "MileageShop_30003"},
    {"MileagePackage", "MileageShop_30004"}, {"MileagePackage", "MileageShop_30005"},
    {"MileagePackage", "MileageShop_30006"}, {"MileagePackage", "MileageShop_30007"},
    {"MileagePackage", "MileageShop_30008"}, {"MileagePackage", "MileageShop_30009"},
    {"MileagePackage", "MileageShop_30010"}, {"MileagePackage", "MileageShop_30011"},
};

// Both kinds here have a sale window, so SetPurchasetState hides these tiles outside the period of
// their event key. "LaunchingPackcage" is spelled the same in kKinds, and changing it in one place
// alone would break the lookup.
constexpr ShopTile kEventPackages[] = {
    {"EventCoinPackage", "blacktiger_9900"},      {"EventCoinPackage", "blacktiger_33000"},
    {"LaunchingPackcage", "launchingpack_9900"},  {"LaunchingPackcage", "launchingpack_33000"},
    {"LaunchingPackcage", "launchingpack_99000"},
};

// The order must follow the values of eShopCategory, since TilesOf uses the value as the index.
// With too few entries the array still compiles and leaves the last tabs empty.
const std::array<std::span<const ShopTile>, kShopCategoryCount> kTabs = {
    kNicePackages, kGemPackages,  kMinGradePackages, kBattleAssistancePackages,
    kCoinPackages, kRiftPackages, kMileagePackages,  kEventPackages,
};

} // namespace

// The match is exact and case-sensitive, and an unknown name gives null, which callers must test.
const PackageKind* FindPackageKind(std::string_view className) {
    const auto found = std::ranges::find(kKinds, className, &PackageKind::className);
    return found == std::end(kKinds) ? nullptr : &*found;
}

// The category is used as an index without a range check, so it must be below kShopCategoryCount.
std::span<const ShopTile> TilesOf(eShopCategory category) {
    return kTabs[static_cast<size_t>(category)];
}

} // namespace varnok
