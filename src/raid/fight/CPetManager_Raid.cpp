#include "raid/fight/CPetManager_Raid.h"

#include "raid/CRaidManager.h"

namespace varnok {
namespace {

// In front of the party's file, the tiger nearest the boss.
constexpr Vec2 kTigerPlace{1.2f, -0.6f};
constexpr Vec2 kPandaPlace{-1.4f, -0.7f};
constexpr Vec2 kFoxPlace{-2.2f, 2.4f};

} // namespace

CPetManager_Raid::CPetManager_Raid() {
    petWhiteTiger.SetPosition(kTigerPlace);
    petPanda.SetPosition(kPandaPlace);
    petNineTailedFox.SetPosition(kFoxPlace);
}

void CPetManager_Raid::SetPetManager(CRaidManager& manager) {
    petWhiteTiger.SetActive(IsPetJoining(petWhiteTiger));
    if (petWhiteTiger.IsActiveSelf()) {
        petWhiteTiger.SetEvent([&manager](float damagePercent, float twoMultyAttack, int doubleAttack) {
            manager.ApplyAttackPetToMonster(damagePercent, twoMultyAttack, doubleAttack);
        });
        petWhiteTiger.SetWhiteTiger(true);
        petWhiteTiger.InitPetWord();
    }
    petPanda.SetActive(IsPetJoining(petPanda));
    petNineTailedFox.SetActive(IsPetJoining(petNineTailedFox));
}

void CPetManager_Raid::SetPetIdle() {
    TellFollowers(&PetBase::Idle);
}

void CPetManager_Raid::SetBattle() {
    isGameStart = true;
    petWhiteTiger.SetAttackState(true);
}

void CPetManager_Raid::DoUpdate(float deltaTime) {
    if (isGameStart && petWhiteTiger.IsActiveSelf()) {
        petWhiteTiger.DoUpdate(deltaTime);
    }
}

void CPetManager_Raid::TellFollowers(void (PetBase::*motion)()) {
    for (PetBase* pet : std::initializer_list<PetBase*>{&petWhiteTiger, &petPanda}) {
        if (pet->IsActiveSelf()) {
            (pet->*motion)();
        }
    }
}

} // namespace varnok
