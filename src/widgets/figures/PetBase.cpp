/*
 * Sets up a pet's figure and words, and times its first skill by a clock that counts up to the
 * cool time.
 */
#include "widgets/figures/PetBase.h"

#include "data/CDataManager.h"
#include "state/UserData.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {

PetBase::PetBase(int petId, ePetType petType)
    : petId(petId), petType(petType), figure(Add<Figure>("Pet_" + std::to_string(petId))) {
    // Each later type sorts a whole figure's span lower, so pets never interleave.
    figure.SetSortingOrder(DrawOrder::kPets - static_cast<int>(petType) * Figure::kOrderSpan);
    petWordManager.SetPosition(figure.rig.headTop);
}

const PetSkillTypes& PetBase::SetUpCooldown(bool starts, float firstUseAfter) {
    const PetSkillTypes& skills = Skills();
    cooldown = skills.liPetSkillCooldowns[0];
    // With a cool time of 10 and 3 seconds left, the clock starts at 7.
    timeCheck = cooldown - firstUseAfter;
    isStart = starts;
    return skills;
}

bool PetBase::IsCooledDown(float deltaTime) {
    if (!isStart) {
        return false;
    }
    timeCheck += deltaTime;
    if (timeCheck < cooldown) {
        return false;
    }
    timeCheck = 0;
    return true;
}

const PetSkillTypes& PetBase::Skills() const {
    const int level = CDataManager::userData().dicPetDatas.At(petId).petLevel;
    // Levels count from 1: level 1 reads row 0.
    return CDataManager::dicPetTable.At(petId).at(level - 1).petSkillTypes;
}

} // namespace varnok
