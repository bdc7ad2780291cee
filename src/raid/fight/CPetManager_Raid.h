#pragma once

#include "battle/pets/CPetManager.h"
#include "raid/fight/Pet_RedBird_Raid.h"
#include "raid/fight/Pet_WhiteTiger_Raid.h"

namespace varnok {

class CRaidManager;

/// The pets that come along on a raid. The tiger strikes the boss, the bird buffs every place of the party; the panda
/// and the fox help through the members' stats only.
class CPetManager_Raid : public WorldNode {
public:
    CPetManager_Raid();

    void SetPetManager(CRaidManager& manager);
    void SetPetRun();
    void SetPetIdle();
    /// The fight begins: from now on the tiger strikes and the bird casts whenever their cool times are up.
    void SetBattle();
    void DoUpdate(float deltaTime);

    Pet_WhiteTiger_Raid& petWhiteTiger = Add<Pet_WhiteTiger_Raid>();
    Pet_RedBird_Raid& petRedBird = Add<Pet_RedBird_Raid>();
    Pet_Panda& petPanda = Add<Pet_Panda>();
    Pet_NineTailedFox& petNineTailedFox = Add<Pet_NineTailedFox>();

private:
    void TellFollowers(void (PetBase::*motion)());

    bool isGameStart = false;
};

} // namespace varnok
