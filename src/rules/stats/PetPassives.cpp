/*
 * Reads the pet charts for a player: which row fits a pet's level, from which level a skill
 * counts, and what it is then worth. The rows of a pet are expected in order of level, starting at
 * 1, because they are found by position.
 */
#include "rules/stats/PetPassives.h"

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

std::array<int, PetSkillTypes::kSkills> GetPetSkillUnlockLevels(std::span<const PetTable> levels) {
    // The first skill starts at 1 and the others at 0, so a skill that is worth something in every
    // row is open from the start.
    std::array<int, PetSkillTypes::kSkills> unlockLevels{1};
    for (const PetTable& level : levels) {
        for (size_t skill = 0; skill < unlockLevels.size(); ++skill) {
            if (level.petSkillTypes.liPetSkillValues[skill] == 0) {
                // Later rows overwrite earlier ones, so the last zero decides. Values of 3, 0 and
                // 5 for levels 1 to 3 give 3, and the 3 of level 1 is not granted. A skill with
                // only zeros ends one above the last level and stays closed.
                unlockLevels[skill] = level.petLevel + 1;
            }
        }
    }
    return unlockLevels;
}

const PetTable* FindPetLevelRow(const UserData& user, int petId) {
    const PetData* pet = user.dicPetDatas.Find(petId);
    const std::vector<PetTable>* levels = CDataManager::dicPetTable.Find(petId);
    if (!pet || !levels || pet->petLevel < 1 || pet->petLevel > std::ssize(*levels)) {
        return nullptr;
    }
    // Level 1 is at index 0; the check above keeps the index within the chart.
    return &(*levels)[pet->petLevel - 1];
}

float GetOpenPetSkillValue(const UserData& user, int petId, size_t skill) {
    const PetTable* row = FindPetLevelRow(user, petId);
    // A row that was found proves that the chart has this pet, so the lookup by `At` comes second.
    // A skill index past the end throws at `at`.
    if (!row || row->petLevel < GetPetSkillUnlockLevels(CDataManager::dicPetTable.At(petId)).at(skill)) {
        return 0;
    }
    return row->petSkillTypes.liPetSkillValues.at(skill);
}

int GetPetLevelSum(const UserData& user) {
    int sum = 0;
    for (const auto& [id, pet] : user.dicPetDatas) {
        // A pet whose chart is gone adds nothing, whatever level its record holds.
        sum += CDataManager::dicPetTable.Contains(id) ? pet.petLevel : 0;
    }
    return sum;
}

} // namespace varnok
