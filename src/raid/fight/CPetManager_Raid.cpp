/*
 * Places four pets beside the raid party, decides which of them join, and passes the fight's
 * phases on to them. Setup wires the tiger's strikes and the bird's buffs to the raid manager
 * through callbacks. Until the battle flag is set, updates return at once, so no cooldown runs
 * down during the run-in.
 */
#include "raid/fight/CPetManager_Raid.h"

#include "raid/CRaidManager.h"

namespace varnok {
namespace {

// In front of the party's file, the tiger nearest the boss.
constexpr Vec2 kTigerPlace{1.2f, -0.6f};
constexpr Vec2 kBirdPlace{0.9f, 1.6f};
constexpr Vec2 kPandaPlace{-1.4f, -0.7f};
constexpr Vec2 kFoxPlace{-2.2f, 2.4f};

} // namespace

CPetManager_Raid::CPetManager_Raid() {
    petWhiteTiger.SetPosition(kTigerPlace);
    petRedBird.SetPosition(kBirdPlace);
    petPanda.SetPosition(kPandaPlace);
    petNineTailedFox.SetPosition(kFoxPlace);
}

// The callbacks hold the manager by reference, so it must outlive the pets that call them.
void CPetManager_Raid::SetPetManager(CRaidManager& manager) {
    petWhiteTiger.SetActive(IsPetJoining(petWhiteTiger));
    // A pet that stays home gets no callbacks and no setup, and DoUpdate later passes it over by
    // the same active check.
    if (petWhiteTiger.IsActiveSelf()) {
        petWhiteTiger.SetEvent_Raid([&manager](float damagePercent, float twoMultyAttack, int doubleAttack) {
            manager.ApplyAttackPetToMonster(damagePercent, twoMultyAttack, doubleAttack);
        });
        petWhiteTiger.SetWhiteTiger_Raid(true);
        petWhiteTiger.InitPetWord();
    }
    petRedBird.SetActive(IsPetJoining(petRedBird));
    if (petRedBird.IsActiveSelf()) {
        petRedBird.SetEvent([&manager](int playerIndex, eRedBirdBuffType type, const RedBirdBuffValue& values,
                                       bool isPlus) { manager.ChangeCharacterBuff(playerIndex, type, values, isPlus); },
                            [&manager](int playerIndex) { manager.SetPlayerSkillReset(playerIndex); },
                            [&manager](int playerIndex, std::string_view icon, float seconds) {
                                manager.SetDynamicBuff(playerIndex, icon, seconds);
                            });
        // The occupied places are read here once, so the members have to be in place before this
        // call.
        petRedBird.SetRedBird(true, manager.GetliEnablePlayerOrders());
        petRedBird.InitPetWord();
    }
    petPanda.SetActive(IsPetJoining(petPanda));
    petNineTailedFox.SetActive(IsPetJoining(petNineTailedFox));
}

void CPetManager_Raid::SetPetRun() {
    TellFollowers(&PetBase::Run);
}

void CPetManager_Raid::SetPetIdle() {
    TellFollowers(&PetBase::Idle);
}

void CPetManager_Raid::SetBattle() {
    isGameStart = true;
    petWhiteTiger.SetAttackState(true);
}

void CPetManager_Raid::DoUpdate(float deltaTime) {
    if (!isGameStart) {
        return;
    }
    if (petWhiteTiger.IsActiveSelf()) {
        petWhiteTiger.DoUpdate(deltaTime);
    }
    if (petRedBird.IsActiveSelf()) {
        petRedBird.DoUpdate(deltaTime);
    }
}

void CPetManager_Raid::TellFollowers(void (PetBase::*motion)()) {
    // The fox is not in this list, so run and idle are not passed on to it from here.
    for (PetBase* pet : std::initializer_list<PetBase*>{&petWhiteTiger, &petRedBird, &petPanda}) {
        if (pet->IsActiveSelf()) {
            (pet->*motion)();
        }
    }
}

} // namespace varnok
