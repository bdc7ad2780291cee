/*
 * Looks up a pet's chart rows, works out which row each skill line shows, and sells pets and their
 * levels. Rows are ordered by level from 1, so level n sits at index n - 1, and the index petLevel
 * is already the next level's row. The purchase functions take their rows without testing them,
 * and therefore rely on the check that goes before.
 */
#include "rules/costumes/Pets.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/costumes/Costumes.h"
#include "rules/guide/GuideSteps.h"
#include "rules/stats/PetPassives.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

std::span<const PetTable> FindPetRows(int petId) {
    const std::vector<PetTable>* rows = CDataManager::dicPetTable.Find(petId);
    return rows ? std::span<const PetTable>(*rows) : std::span<const PetTable>();
}

std::array<PetSkillLine, PetSkillTypes::kSkills> GetPetSkillLines(const PetData& pet) {
    const std::span<const PetTable> rows = FindPetRows(pet.petId);
    const std::array<int, PetSkillTypes::kSkills> unlocks = GetPetSkillUnlockLevels(rows);
    std::array<PetSkillLine, PetSkillTypes::kSkills> lines{};
    // The clamp below needs at least one row, as its upper bound must not fall under 1. Without
    // rows, the lines stay at their defaults.
    if (rows.empty()) {
        return lines;
    }
    const int last = static_cast<int>(rows.size());
    for (size_t skill = 0; skill < lines.size(); ++skill) {
        const int unlock = unlocks[skill];
        // With 10 rows and an unlock at 4, a pet of level 2 previews level 4 at index 3, inactive;
        // at level 6 it shows index 5. An unlock at 11 shows the last row and stays inactive at
        // any level.
        const int shown = pet.petLevel >= unlock ? pet.petLevel : std::min(unlock, last);
        lines[skill] = {
            .unlockLevel = unlock,
            .row = static_cast<size_t>(std::clamp(shown, 1, last) - 1),
            .isActive = pet.isPurchase && pet.petLevel >= unlock && unlock <= last,
        };
    }
    return lines;
}

bool IsShopOnlyPet(int petId) {
    return petId == PetData::KeyPetMiho;
}

std::optional<Refusal> CheckPetPurchase(const UserData& user, const PetData& pet) {
    const std::span<const PetTable> rows = FindPetRows(pet.petId);
    // An owned pet gets this same refusal. Testing for empty rows here lets the price below read
    // the first one.
    if (IsShopOnlyPet(pet.petId) || rows.empty() || pet.isPurchase) {
        return Refusal{TextId::PetFromShop};
    }
    if (!user.coinData.IsPossiblePurchase(rows.front().priceType, rows.front().priceValue)) {
        return LackOf(rows.front().priceType);
    }
    return std::nullopt;
}

void BuyPet(UserData& user, PetData& pet, std::string_view logName) {
    SaveTogether together(user);
    const PetTable& first = FindPetRows(pet.petId).front();
    user.coinData.ConsumeCoin(first.priceType, first.priceValue);
    pet.isPurchase = true;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Pet, eLogCategory::PetBuy), logName);
    user.SetPetData(true);
}

std::optional<Refusal> CheckPetLevelUp(const UserData& user, const PetData& pet) {
    const std::span<const PetTable> rows = FindPetRows(pet.petId);
    if (!pet.isPurchase || pet.petLevel < 1 || pet.petLevel >= std::ssize(rows)) {
        return Refusal{TextId::PetAtMax};
    }
    // The price is that of the level to be reached: at level 3, index 3 holds the row of level 4.
    const PetTable& next = rows[static_cast<size_t>(pet.petLevel)];
    if (!user.coinData.IsPossiblePurchase(next.priceType, next.priceValue)) {
        return LackOf(next.priceType);
    }
    return std::nullopt;
}

void LevelUpPet(UserData& user, PetData& pet, std::string_view logName) {
    SaveTogether together(user);
    constexpr std::string_view kGuideStep = "Pet_Menu_Level_Up";
    ReportGuideAction(user, CDataManager::dicGuideMissionTable, kGuideStep, pet.petId, 1, false);
    // Must be picked before the level rises, or the pet would pay for the level after. The log
    // text is built afterwards and so names the new level.
    const PetTable& next = FindPetRows(pet.petId)[static_cast<size_t>(pet.petLevel)];
    user.coinData.ConsumeCoin(next.priceType, next.priceValue);
    pet.petLevel += 1;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Pet, eLogCategory::PetUpgrade),
                     Format("{0} Lv.{1}", logName, pet.petLevel));
    user.SetPetData(true);
}

} // namespace varnok
