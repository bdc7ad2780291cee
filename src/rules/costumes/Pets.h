#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/rows/CollectibleTables.h"
#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct PetData;

/// The pet's rows, one a level from 1; empty for a pet that the chart lacks.
std::span<const PetTable> FindPetRows(int petId);

/// How a skill line of the pet menu reads: the level that opens it, the row whose figures it shows, and whether it
/// works for the pet as it stands.
struct PetSkillLine {
    int unlockLevel = 0;
    size_t row = 0;
    bool isActive = false;
    bool operator==(const PetSkillLine&) const = default;
};

/// A skill that stays worth nothing up to the last row shows that row, inactive.
std::array<PetSkillLine, PetSkillTypes::kSkills> GetPetSkillLines(const PetData& pet);

/// Sold only in the shop.
bool IsShopOnlyPet(int petId);
/// Refused for a pet of the shop, one that the chart lacks, and without the coins of its first row.
std::optional<Refusal> CheckPetPurchase(const UserData& user, const PetData& pet);
/// Only after CheckPetPurchase has found nothing. Pays, owns, and saves the wallet with `logName` with the pets.
void BuyPet(UserData& user, PetData& pet, std::string_view logName);

/// Refused at the last row and without the coins of the next one.
std::optional<Refusal> CheckPetLevelUp(const UserData& user, const PetData& pet);
/// Only after CheckPetLevelUp has found nothing. Tells the guide, pays, raises the level, and saves the wallet with the
/// pets.
void LevelUpPet(UserData& user, PetData& pet, std::string_view logName);

} // namespace varnok
