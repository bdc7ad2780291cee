#pragma once

#include "battle/fighters/EnemyBase.h"
#include "battle/pets/Pet_RedBird.h"
#include "battle/pets/Pet_WhiteTiger.h"

namespace varnok {

/// The panda, whose help lies in the hero's stats.
class Pet_Panda : public PetBase {
public:
    Pet_Panda();
};

/// The fox, whose help lies in the hero's stats. She does not run, but rides along on a cloud.
class Pet_NineTailedFox : public PetBase {
public:
    Pet_NineTailedFox();
};

/// Whether the pet comes along: owned or, but for the fox, unlocked by the road's progress.
bool IsPetJoining(const PetBase& pet);

/// The pets that follow the hero through a stage. It stands on his origin.
class CPetManager : public WorldNode {
public:
    CPetManager();

    /// Shows those that the player owns or, but for the fox, whose stage he has reached.
    void SetPetManager();

    void SetPetRun(bool runs);
    void SetPetIdle(bool idles) { isIdle = idles; }
    void SetPetAttack(EnemyBase& monster);
    void DoUpdate(float deltaTime);

    /// Brings them to a stand when no further battle step will.
    void Halt();

    Pet_WhiteTiger& petWhiteTiger = Add<Pet_WhiteTiger>();
    Pet_RedBird& petRedBird = Add<Pet_RedBird>();
    Pet_Panda& petPanda = Add<Pet_Panda>();
    Pet_NineTailedFox& petNineTailedFox = Add<Pet_NineTailedFox>();

private:
    static void ChangeCharacterBuff(eRedBirdBuffType redBirdBuffType, const RedBirdBuffValue& redBirdBuffValues,
                                    bool isPlus);
    void TellFollowers(void (PetBase::*motion)());

    Weak<EnemyBase> target; ///< The foe whom the tiger strikes.
    bool isRun = false;
    bool isIdle = false;
};

} // namespace varnok
