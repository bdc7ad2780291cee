#pragma once

#include "battle/pets/Pet_WhiteTiger.h"

namespace varnok {

/// The tiger in the raid. He claws as on the stage; his action strikes the raid's boss, whom the raid manager knows.
class Pet_WhiteTiger_Raid : public Pet_WhiteTiger {
public:
    void SetEvent_Raid(SkillAction action) { SetEvent(std::move(action)); }
    void SetWhiteTiger_Raid(bool starts) { SetWhiteTiger(starts); }
    /// He rolls his chances only in the frame that his cool time comes round, so that the frames between draw nothing
    /// from the shared pool, on which every other chance of the raid depends.
    void DoUpdate(float deltaTime) override;
};

} // namespace varnok
