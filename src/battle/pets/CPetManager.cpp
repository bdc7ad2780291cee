/*
 * Decides which pets come along and passes the battle's events on to them. SetPetManager shows the
 * available pets and links the tiger's strikes and the bird's buffs to the game manager. The run
 * and idle setters just leave flags, which the next DoUpdate turns into motions for the tiger,
 * bird and panda; attacks go straight to the tiger. The fox takes no part in these motions.
 */
#include "battle/pets/CPetManager.h"

#include "battle/CGameManager.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Offsets from the manager's own origin; negative x puts all four on the same side of it.
constexpr Vec2 kTigerPlace{-3.1f, 0.1f};
constexpr Vec2 kBirdPlace{-3.3f, 0.7f};
constexpr Vec2 kPandaPlace{-5.8f, 0.25f};
constexpr Vec2 kFoxPlace{-5.6f, 2.6f};

bool IsOwned(const PetBase& pet) {
    return CDataManager::userData().dicPetDatas.At(pet.petId).isPurchase;
}

bool IsAvailable(const PetBase& pet) {
    // The first row of the pet's table carries the unlock stage. A pet with unlock stage 5 comes
    // along as soon as normalPossibleStage is 5, even if it is not owned.
    const int unlockStage = CDataManager::dicPetTable.At(pet.petId).at(0).petUnlockStage;
    return IsOwned(pet) || unlockStage <= CDataManager::userData().stageData.normalPossibleStage;
}

} // namespace

// Applies the same rule as SetPetManager, which decides visibility; the two have to change
// together, or a pet could be counted as joining without being shown.
bool IsPetJoining(const PetBase& pet) {
    return pet.petId == PetData::KeyPetMiho ? IsOwned(pet) : IsAvailable(pet);
}

Pet_Panda::Pet_Panda() : PetBase(PetData::KeyPetPanda, ePetType::Function) {}

Pet_NineTailedFox::Pet_NineTailedFox() : PetBase(PetData::KeyPetMiho, ePetType::Function) {
    figure.shadow.SetActive(false);
    Add<WorldSprite>("Effect/Cloud").SetSortingOrder(DrawOrder::kPets);
}

CPetManager::CPetManager() {
    petWhiteTiger.SetPosition(kTigerPlace);
    petRedBird.SetPosition(kBirdPlace);
    petPanda.SetPosition(kPandaPlace);
    petNineTailedFox.SetPosition(kFoxPlace);
}

void CPetManager::SetPetManager() {
    CGameManager& game = CGameManager::Instance();
    petWhiteTiger.SetActive(IsAvailable(petWhiteTiger));
    if (petWhiteTiger.IsActiveSelf()) {
        petWhiteTiger.SetEvent([this, &game](float damagePercent, float twoMultyAttack, int doubleAttack) {
            // The target is a weak reference, empty before the first SetPetAttack and once the
            // enemy is gone, so a strike that lands then is dropped.
            if (target) {
                game.ApplyAttackPetToMonster(damagePercent, twoMultyAttack, doubleAttack, *target);
            }
        });
        petWhiteTiger.SetWhiteTiger(true);
        petWhiteTiger.InitPetWord();
    }
    petRedBird.SetActive(IsAvailable(petRedBird));
    if (petRedBird.IsActiveSelf()) {
        // The bird reports through two callbacks: one switches a buff on or off, the other resets
        // the player's skills.
        petRedBird.SetEvent(ChangeCharacterBuff, [&game] { game.SetPlayerSkillReset(); });
        petRedBird.SetRedBird(true);
        petRedBird.InitPetWord();
    }
    petPanda.SetActive(IsAvailable(petPanda));
    petNineTailedFox.SetActive(IsOwned(petNineTailedFox));
}

void CPetManager::SetPetAttack(EnemyBase& monster) {
    // Set before the attack state, so that the strike's callback finds the new enemy and not the
    // one before.
    target = monster;
    petWhiteTiger.SetAttackState(true);
}

void CPetManager::SetPetRun(bool runs) {
    // Cleared whatever the argument is: SetPetRun(false) ends idling as well, and no motion is
    // then given until a flag is set again.
    isIdle = false;
    isRun = runs;
}

void CPetManager::DoUpdate(float deltaTime) {
    // Running is a request for one update: the flag is used up here and must be set again for the
    // next. It goes before idling, which lasts until SetPetRun clears it.
    if (std::exchange(isRun, false)) {
        TellFollowers(&PetBase::Run);
    } else if (isIdle) {
        TellFollowers(&PetBase::Idle);
    }
    petWhiteTiger.DoUpdate(deltaTime);
    petRedBird.DoUpdate(deltaTime);
}

void CPetManager::Halt() {
    // Speaks to the pets directly because the flags take effect only in DoUpdate; the flags
    // themselves stay as they are.
    TellFollowers(&PetBase::Idle);
}

// The buff type selects which of the three values counts and which status it changes; a type not
// listed here has no effect. isPlus is passed on unchanged.
void CPetManager::ChangeCharacterBuff(eRedBirdBuffType redBirdBuffType, const RedBirdBuffValue& redBirdBuffValues,
                                      bool isPlus) {
    CGameManager& game = CGameManager::Instance();
    if (redBirdBuffType == eRedBirdBuffType::TwoMultyAttack) {
        game.EnablePetBuff(eBuffStatusType::Attack_Up_Mul, redBirdBuffValues.twoMultyAttackValue, isPlus);
    } else if (redBirdBuffType == eRedBirdBuffType::CriticalRateUp) {
        game.EnablePetBuff(eBuffStatusType::CriticalRate_Up_Val, redBirdBuffValues.criticalRateUp, isPlus);
    } else if (redBirdBuffType == eRedBirdBuffType::CriticalDamageUp) {
        game.EnablePetBuff(eBuffStatusType::CriticalDamage_Up_Val, redBirdBuffValues.criticalDamageUp, isPlus);
    }
}

void CPetManager::TellFollowers(void (PetBase::*motion)()) {
    // Takes the motion as a pointer to member, so running and idling share one list of followers;
    // a new pet that should move with the hero has to be added to it. Hidden pets are passed over.
    for (PetBase* pet : std::initializer_list<PetBase*>{&petWhiteTiger, &petRedBird, &petPanda}) {
        if (pet->IsActiveSelf()) {
            (pet->*motion)();
        }
    }
}

} // namespace varnok
