#pragma once

#include "battle/pets/Pet_WhiteTiger.h"

namespace varnok {

/// The tiger in the raid. He claws as on the stage; his action strikes the raid's boss, whom the raid manager knows.
class Pet_WhiteTiger_Raid : public Pet_WhiteTiger {
public:
    void SetEvent_Raid(SkillAction action) { SetEvent(std::move(action)); }
    void SetWhiteTiger_Raid(bool starts) { SetWhiteTiger(starts); }
};

} // namespace varnok
