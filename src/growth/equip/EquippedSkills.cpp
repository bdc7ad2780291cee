/*
 * Decides which forces and buffs may be equipped and changes the user's records to match. An
 * equipped force is held twice: by its equipNumber and by a pointer in liEquipForceStatDatas, and
 * both must change together. Forces of other weapon types stay in that list under the same slot
 * numbers, so lookups also test the weapon in hand. Buffs have just a flag on each record.
 */
#include "growth/equip/EquippedSkills.h"

#include "data/CDataManager.h"
#include "growth/training/TrainableSkill.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const ForceStatTable& FirstRowOf(const ForceStatData& force) {
    return CDataManager::dicForceStatTable.At(force.forceNameId).front();
}

// The Contains test has to come first, as FirstRowOf reads the table entry without checking for
// it.
bool SuitsWeaponInHand(const ForceStatData& force) {
    return CDataManager::dicForceStatTable.Contains(force.forceNameId) &&
           FirstRowOf(force).weaponType == CDataManager::userData().GetWeaponSubType();
}

void TakeOutOfSlot(ForceStatData& force) {
    force.equipNumber = ForceStatData::kNoEquipNumber;
    std::erase(CDataManager::userData().liEquipForceStatDatas, &force);
}

} // namespace

bool IsForceAvailable(const ForceStatData& force) {
    return CDataManager::dicForceStatTable.Contains(force.forceNameId) &&
           CDataManager::userData().playerData.level >= FirstRowOf(force).unLockLevel;
}

bool IsForceInHand(const ForceStatData& force) {
    return force.IsEquipped() && SuitsWeaponInHand(force);
}

ForceStatData* FindForceInSlot(int equipNumber) {
    for (ForceStatData* force : CDataManager::userData().liEquipForceStatDatas) {
        // The number alone is ambiguous: two weapon types may each have a force in slot 2.
        if (force->equipNumber == equipNumber && SuitsWeaponInHand(*force)) {
            return force;
        }
    }
    return nullptr;
}

EquipResult EquipForce(ForceStatData& force, int equipNumber) {
    UserData& user = CDataManager::userData();
    if (user.GetWeaponSubType().empty()) {
        return EquipResult::NoWeapon;
    }
    if (!SuitsWeaponInHand(force)) {
        return EquipResult::OtherWeapon;
    }
    if (ForceStatData* replaced = FindForceInSlot(equipNumber)) {
        TakeOutOfSlot(*replaced);
    } else {
        TrainableSkill(force).ReportToGuide("Force_Menu_Equiped_Force", 1);
    }
    // A force moving from slot 1 to slot 3 leaves its old slot here, which keeps its pointer from
    // being listed twice. Erasing does nothing if it was not listed.
    TakeOutOfSlot(force);
    force.equipNumber = equipNumber;
    user.liEquipForceStatDatas.push_back(&force);
    user.SetForceStatData(true);
    return EquipResult::Equipped;
}

void ClearForce(ForceStatData& force) {
    TakeOutOfSlot(force);
    CDataManager::userData().SetForceStatData(true);
}

int GetBuffUnlockLevel(const BuffStatData& buff) {
    return CDataManager::dicBuffStatTable.At(buff.buffNameId).front().unlockLevel;
}

bool IsBuffAvailable(const BuffStatData& buff) {
    return CDataManager::userData().playerData.level >= GetBuffUnlockLevel(buff);
}

void EquipBuff(BuffStatData& buff) {
    if (!IsBuffAvailable(buff)) {
        return;
    }
    UserData& user = CDataManager::userData();
    for (auto& [id, record] : user.dicBuffStatDatas) {
        // Sets one flag and clears the rest in the same pass. A locked buff returned above,
        // leaving the previous choice in place.
        record.isEquipment = &record == &buff;
    }
    user.SetBuffStatData(true);
}

} // namespace varnok
