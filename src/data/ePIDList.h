/*
 * Numbers the products and ties each number to its name and its purchase code. The code leads on
 * to the product's rows in `dicShopTable`. The arrays at the end sort some products into groups
 * that decide how a purchase is handled; membership there, not the numeric value, is what counts.
 * A new product therefore needs an enumerator, a row in `EnumNames` and, where it applies, a place
 * in one of the groups.
 */
#pragma once

#include <string_view>

#include "base/EnumNames.h"

namespace varnok {

/// The products that money buys. The description of each is its purchase code, the key of its rows in the shop.
enum class ePIDList {
    // Belongs to none of the product groups below.
    None = 0,
    // The six gem packs run without a gap, so `CoinGem4` is 1003. All of them are in
    // `gemProducts`.
    CoinGem1 = 1000,
    CoinGem2 = 1001,
    CoinGem3 = 1002,
    CoinGem4 = 1003,
    CoinGem5 = 1004,
    CoinGem6 = 1005,
    // Each twin lies 500 above its plain pack: `CoinGem3` is 1002 and `CoinEventGem3` is 1502. Its
    // code has `event_` added before the number, as in `varnokgem_event_11000`.
    CoinEventGem1 = 1500,
    CoinEventGem2 = 1501,
    CoinEventGem3 = 1502,
    CoinEventGem4 = 1503,
    CoinEventGem5 = 1504,
    CoinEventGem6 = 1505,
    // The purchase code has the same spelling, `staterpack_5500`. It is a key that must match the
    // shop's rows, so it cannot be respelled here alone.
    StaterPack = 3000,
    // The code says `midpack`, not the enumerator's name, so codes must be looked up and not built
    // from names.
    MiddlePack = 3200,
    // The three choices differ only in the middle word of their codes; all of them need room in
    // the bag.
    SelectWeaponPack = 4500,
    SelectDefensePack = 4501,
    SelectAccessoryPack = 4502,
    // In none of the three product groups, so neither the bag check nor the immediate grant covers
    // it through them.
    LimitUpgradePack = 4800,
    // Granted at once, but as a member of `immediateProducts`, which asks for no room in the bag.
    PetMihoPack = 5000,
    // The costumes are immediate products too. A fourth one, `CostumeAnotherWorldPack`, stands at
    // the end of the list, far from this range.
    CostumeUnionPack = 6000,
    CostumeMechanicPack = 6100,
    CostumeAncestorPack = 6200,
    // The first pass has no digit in its code: `StagePass1` is `stagepass_33000` and `StagePass2`
    // is `stagepass2_33000`. The level, rift and hard rift passes follow the same pattern. No pass
    // is in any of the product groups.
    StagePass1 = 7000,
    StagePass2 = 7001,
    StagePass3 = 7002,
    StagePass4 = 7003,
    StagePass5 = 7004,
    LevelPass1 = 7200,
    LevelPass2 = 7201,
    LevelPass3 = 7202,
    RiftStagePass1 = 7400,
    RiftStagePass2 = 7401,
    RiftHardStagePass1 = 7600,
    RiftHardStagePass2 = 7601,
    // The enumerator and its row remain, so its number and code are still taken and still resolve.
    BoostPack30days = 8000, ///< No longer sold.
    BoostPack90days = 8100, ///< No longer sold.
    GemPack30days = 9000,   ///< No longer sold.
    // The code has no word in common with the name, so only the table connects the two.
    RemoveAdsPack = 9500,
    // Its code begins with `flatrate_`, like those of the three packs no longer sold, so that
    // prefix does not tell whether a product is on sale.
    GuestBookPack = 9800,
    // The rift, raid, raid point and hard rift packs are in none of the product groups.
    RiftPack1 = 20000,
    RiftPack2 = 20001,
    RiftPack3 = 20002,
    RaidPack1 = 40000,
    RaidPack2 = 40001,
    RaidPack3 = 40002,
    // The codes end in the same numbers as those of the raid packs: `raidpack_5500` and
    // `raidpointpack_5500` differ only in the prefix, so the whole code has to be compared.
    RaidPointPack1 = 50000,
    RaidPointPack2 = 50001,
    RaidPointPack3 = 50002,
    RiftHardPack1 = 60000,
    RiftHardPack2 = 60001,
    RiftHardPack3 = 60002,
    // The launching packs add equipment and are in `equipProducts`.
    LaunchingPack1 = 80000,
    LaunchingPack2 = 80001,
    LaunchingPack3 = 80002,
    // From here the values no longer rise: 8200 follows 80002. The rows of `EnumNames` keep this
    // same order, so a binary search by value would not work on them.
    BoostPackUnLimit = 8200,
    // Continues the launching packs' numbers but belongs to `immediateProducts`. A test for the
    // range 80000 to 80004 would mix products with and without the need for bag space.
    BlackTigerPack1 = 80003,
    BlackTigerPack2 = 80004,
    // 9900 is only the enumerator's value; the number in its code, `coin_blessing_11000`, is
    // another one.
    CoinPackUnLimit = 9900,
    // Pack N has the value 90000 + N, so `LegendPack8` is 90008. The codes say `legendset`, and
    // all eight packs add equipment.
    LegendPack1 = 90001,
    LegendPack2 = 90002,
    LegendPack3 = 90003,
    LegendPack4 = 90004,
    LegendPack5 = 90005,
    LegendPack6 = 90006,
    LegendPack7 = 90007,
    LegendPack8 = 90008,
    // Follows straight on the legend packs but is a costume: it is granted at once and is not in
    // `equipProducts`.
    CostumeAnotherWorldPack = 90009,
};

// The unnamed parameter is never read; its type alone selects this overload among those for other
// enums. The return type is `auto` because the array's length comes from the number of rows.
constexpr auto EnumNames(ePIDList) {
    using enum ePIDList;
    // Each row holds the enumerator, its name and its purchase code. Nothing in this function
    // checks that an enumerator has a row or that two codes differ, so both must be kept right by
    // hand.
    return std::to_array<EnumName<ePIDList>>({
        {None, "None", ""},
        {CoinGem1, "CoinGem1", "varnokgem_3300"},
        {CoinGem2, "CoinGem2", "varnokgem_5500"},
        {CoinGem3, "CoinGem3", "varnokgem_11000"},
        {CoinGem4, "CoinGem4", "varnokgem_33000"},
        {CoinGem5, "CoinGem5", "varnokgem_55000"},
        {CoinGem6, "CoinGem6", "varnokgem_110000"},
        {CoinEventGem1, "CoinEventGem1", "varnokgem_event_3300"},
        {CoinEventGem2, "CoinEventGem2", "varnokgem_event_5500"},
        {CoinEventGem3, "CoinEventGem3", "varnokgem_event_11000"},
        {CoinEventGem4, "CoinEventGem4", "varnokgem_event_33000"},
        {CoinEventGem5, "CoinEventGem5", "varnokgem_event_55000"},
        {CoinEventGem6, "CoinEventGem6", "varnokgem_event_110000"},
        {StaterPack, "StaterPack", "staterpack_5500"},
        {MiddlePack, "MiddlePack", "midpack_33000"},
        {SelectWeaponPack, "SelectWeaponPack", "selected_weapon_110000"},
        {SelectDefensePack, "SelectDefensePack", "selected_defense_110000"},
        {SelectAccessoryPack, "SelectAccessoryPack", "selected_accessory_110000"},
        {LimitUpgradePack, "LimitUpgradePack", "limitupgrade_33000"},
        {PetMihoPack, "PetMihoPack", "pet_miho_55000"},
        {CostumeUnionPack, "CostumeUnionPack", "costume_varnokunion_55000"},
        {CostumeMechanicPack, "CostumeMechanicPack", "costume_varnokmechanic_55000"},
        {CostumeAncestorPack, "CostumeAncestorPack", "costume_varnokancestor_55000"},
        {StagePass1, "StagePass1", "stagepass_33000"},
        {StagePass2, "StagePass2", "stagepass2_33000"},
        {StagePass3, "StagePass3", "stagepass3_33000"},
        {StagePass4, "StagePass4", "stagepass4_33000"},
        {StagePass5, "StagePass5", "stagepass5_33000"},
        {LevelPass1, "LevelPass1", "levelpass_33000"},
        {LevelPass2, "LevelPass2", "levelpass2_33000"},
        {LevelPass3, "LevelPass3", "levelpass3_33000"},
        {RiftStagePass1, "RiftStagePass1", "riftstagepass_33000"},
        {RiftStagePass2, "RiftStagePass2", "riftstagepass2_33000"},
        {RiftHardStagePass1, "RiftHardStagePass1", "rifthardstagepass_33000"},
        {RiftHardStagePass2, "RiftHardStagePass2", "rifthardstagepass2_33000"},
        {BoostPack30days, "BoostPack30days", "flatrate_boost_11000"},
        {BoostPack90days, "BoostPack90days", "flatrate_boost_33000"},
        {GemPack30days, "GemPack30days", "flatrate_gem_33000"},
        {RemoveAdsPack, "RemoveAdsPack", "rezaridu_viruzovor_9900"},
        {GuestBookPack, "GuestBookPack", "flatrate_guestbook_5500"},
        {RiftPack1, "RiftPack1", "riftpack_33000"},
        {RiftPack2, "RiftPack2", "riftpack_55000"},
        {RiftPack3, "RiftPack3", "riftpack_99000"},
        {RaidPack1, "RaidPack1", "raidpack_5500"},
        {RaidPack2, "RaidPack2", "raidpack_55000"},
        {RaidPack3, "RaidPack3", "raidpack_99000"},
        {RaidPointPack1, "RaidPointPack1", "raidpointpack_5500"},
        {RaidPointPack2, "RaidPointPack2", "raidpointpack_55000"},
        {RaidPointPack3, "RaidPointPack3", "raidpointpack_99000"},
        {RiftHardPack1, "RiftHardPack1", "rifthardpack_5500"},
        {RiftHardPack2, "RiftHardPack2", "rifthardpack_55000"},
        {RiftHardPack3, "RiftHardPack3", "rifthardpack_99000"},
        {LaunchingPack1, "LaunchingPack1", "launchingpack_9900"},
        {LaunchingPack2, "LaunchingPack2", "launchingpack_33000"},
        {LaunchingPack3, "LaunchingPack3", "launchingpack_99000"},
        {BoostPackUnLimit, "BoostPackUnLimit", "unlimit_boost_11000"},
        {BlackTigerPack1, "BlackTigerPack1", "blacktiger_9900"},
        {BlackTigerPack2, "BlackTigerPack2", "blacktiger_33000"},
        {CoinPackUnLimit, "CoinPackUnLimit", "coin_blessing_11000"},
        {LegendPack1, "LegendPack1", "legendset1_55000"},
        {LegendPack2, "LegendPack2", "legendset2_55000"},
        {LegendPack3, "LegendPack3", "legendset3_55000"},
        {LegendPack4, "LegendPack4", "legendset4_55000"},
        {LegendPack5, "LegendPack5", "legendset5_55000"},
        {LegendPack6, "LegendPack6", "legendset6_55000"},
        {LegendPack7, "LegendPack7", "legendset7_55000"},
        {LegendPack8, "LegendPack8", "legendset8_55000"},
        {CostumeAnotherWorldPack, "CostumeAnotherWorldPack", "anotherworld_33000"},
    });
}

/// The gem packs, and their twins that pay double the first time.
inline constexpr ePIDList gemProducts[] = {ePIDList::CoinGem1,      ePIDList::CoinGem2,      ePIDList::CoinGem3,
                                           ePIDList::CoinGem4,      ePIDList::CoinGem5,      ePIDList::CoinGem6,
                                           ePIDList::CoinEventGem1, ePIDList::CoinEventGem2, ePIDList::CoinEventGem3,
                                           ePIDList::CoinEventGem4, ePIDList::CoinEventGem5, ePIDList::CoinEventGem6};

/// The products that add equipment, so that the bag must have room before they are bought. They are granted at once
/// too.
inline constexpr ePIDList equipProducts[] = {
    ePIDList::StaterPack,          ePIDList::MiddlePack,     ePIDList::SelectWeaponPack, ePIDList::SelectDefensePack,
    ePIDList::SelectAccessoryPack, ePIDList::LaunchingPack1, ePIDList::LaunchingPack2,   ePIDList::LaunchingPack3,
    ePIDList::LegendPack1,         ePIDList::LegendPack2,    ePIDList::LegendPack3,      ePIDList::LegendPack4,
    ePIDList::LegendPack5,         ePIDList::LegendPack6,    ePIDList::LegendPack7,      ePIDList::LegendPack8};

/// The other products that are granted at once.
inline constexpr ePIDList immediateProducts[] = {ePIDList::BoostPackUnLimit,    ePIDList::PetMihoPack,
                                                 ePIDList::CostumeUnionPack,    ePIDList::CostumeMechanicPack,
                                                 ePIDList::CostumeAncestorPack, ePIDList::RemoveAdsPack,
                                                 ePIDList::CoinPackUnLimit,     ePIDList::BlackTigerPack1,
                                                 ePIDList::BlackTigerPack2,     ePIDList::CostumeAnotherWorldPack};

/// The equipment that rift points and mileage buy.
inline constexpr std::string_view kEquipmentForCoins[] = {
    "RiftShop_100000",   "RiftShop_100001",   "RiftShop_100002",   "RiftShop_100003",   "RiftShop_200000",
    "RiftShop_200001",   "RiftShop_200002",   "RiftShop_200003",   "RiftShop_300000",   "RiftShop_300001",
    "RiftShop_300002",   "RiftShop_300003",   "MileageShop_30000", "MileageShop_30001", "MileageShop_30002",
    "MileageShop_30003", "MileageShop_30004", "MileageShop_30005", "MileageShop_30006", "MileageShop_30007",
    "MileageShop_30008", "MileageShop_30009", "MileageShop_30010", "MileageShop_30011",
};

} // namespace varnok
