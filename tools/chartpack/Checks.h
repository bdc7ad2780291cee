#pragma once

#include <filesystem>

#include "tools/chartpack/Inspection.h"

/// What the game takes for granted about its charts, by topic. They run with every chart loaded into its registry.
namespace varnok::chartpack {

inline const Words kWeapons = Words::Of({"Sword", "Axe", "Spear", "Mace"});
inline const Words kAttributes = Words::Of({"Rock", "Scissors", "Paper"});

constexpr int kTopGrade = 6;
constexpr int kTopLimitUpGrade = 12;

inline Words TextKeys(const Inspection& in) {
    return in.Keys("String", "String_Key");
}

inline Words Coins(const Inspection& in) {
    return in.Keys("Coin", "CoinTable_Title");
}

/// The rows of every chart whose stages are fought on a field, which is all but the raid's.
Rows FieldStages(const Inspection& in);
/// The five value bands of a potential.
void CheckValueBands(Inspection& in, const Rows& rows, std::string_view column);

void CheckTexts(Inspection& in);
void CheckConfiguration(Inspection& in);
void CheckPassives(Inspection& in);
void CheckStages(Inspection& in);
void CheckEquipment(Inspection& in);
void CheckGrowth(Inspection& in);
void CheckShop(Inspection& in);
void CheckRewards(Inspection& in);

/// Stands apart from the rest, so that building the charts does not wait for the art and the sound.
void CheckAssets(Inspection& in, const std::filesystem::path& assets);
/// The rows that a screen shows in a fixed number of slots fit into them. Part of the assets' check.
void CheckSlots(Inspection& in, const std::filesystem::path& assets);

} // namespace varnok::chartpack
