#pragma once

#include <array>
#include <span>

#include "data/rows/CollectibleTables.h"

namespace varnok {

struct UserData;

/// For each skill, one above the highest level at which it is worth nothing. The first is at least 1.
std::array<int, PetSkillTypes::kSkills> GetPetSkillUnlockLevels(std::span<const PetTable> levels);

/// The chart row of a pet's present level, owned or not. No pointer when the record or the row is missing.
const PetTable* FindPetLevelRow(const UserData& user, int petId);

/// A skill's value at the pet's present level, owned or not; 0 until it opens. Skills are counted from 0.
float GetOpenPetSkillValue(const UserData& user, int petId, size_t skill);

/// The levels of all pets together, owned or not.
int GetPetLevelSum(const UserData& user);

} // namespace varnok
