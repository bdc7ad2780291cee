#pragma once

#include <array>
#include <span>
#include <string_view>

namespace varnok {

/// The shop's tabs, in the order of their buttons.
enum class eShopCategory {
    NicePackage,
    NiceCoinPackage,
    MinGradePackage,
    BattleAssistancePackage,
    CoinPackage,
    RiftPoinPackage,
    MileagePointPackage,
    EventPackage,
};
inline constexpr int kShopCategoryCount = 8;

/// What the tile's amount shows.
enum class eTileAmount {
    FirstRow,          ///< The first row's amount.
    FirstRowWithBonus, ///< The first row's amount, and " + " its bonus when there is one.
    HalfWithBonus,     ///< Half the first row's amount (+ bonus), the other half as the first purchase's extra.
    GemRow,            ///< The amount of the first "Gem" row.
    EveryRow,          ///< An icon and an amount for each row.
};

/// What makes the tile sold out, and what its limit line says.
enum class eTileLimit {
    Counted,    ///< Bought once, or no purchases left this period; the line shows what is left.
    OnceLabel,  ///< Bought once; the line says it is one per account.
    PointCount, ///< As Counted, with the count in the amount line; the only point tile that sells out.
    Never,
};

/// Which of a gem pack and its first-purchase twin is on show.
enum class eTileTwin { None, GemPack, EventTwin };

/// What sets one kind of product tile apart from the others.
struct PackageKind {
    std::string_view className;
    eTileAmount amount;
    eTileLimit limit;
    int labelBase = 0;          ///< Captions after the first show base + 1, base + 2…; 0 for none.
    int labelCount = 0;         ///< How many captions follow the first.
    std::string_view picture{}; ///< The tile's picture; empty shows its contents.
    eTileTwin twin = eTileTwin::None;
    /// On sale only inside its event's window, with the time left on the tile.
    bool hasSaleWindow = false;
};

/// None for a name that no kind has.
const PackageKind* FindPackageKind(std::string_view className);

/// One tile of a tab.
struct ShopTile {
    std::string_view className;
    std::string_view purchaseCode;
};

/// The tiles of a tab, in their order.
std::span<const ShopTile> TilesOf(eShopCategory category);

} // namespace varnok
