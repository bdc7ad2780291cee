#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/pets/Pet_RedBird.h"

namespace varnok {

/// The bird in the raid: whenever her cool time is up she buffs every place of the party, the fallen too, and now and
/// then readies one of a member's waiting forces. Each place's buffs end by their own timer.
class Pet_RedBird_Raid : public PetBase {
public:
    using BuffAction = std::function<void(int playerIndex, eRedBirdBuffType, const RedBirdBuffValue&, bool isPlus)>;
    using ResetAction = std::function<void(int playerIndex)>;
    /// An icon on the place's buff strip, for that many seconds.
    using IconAction = std::function<void(int playerIndex, std::string_view icon, float seconds)>;

    Pet_RedBird_Raid();

    void SetEvent(BuffAction buff, ResetAction reset, IconAction icon);
    /// `enablePlayerOrders` are the places that hold a member, in order.
    void SetRedBird(bool starts, const std::vector<int>& enablePlayerOrders);
    void DoUpdate(float deltaTime);

    std::vector<int> liEnablePlayerOrders;
    std::vector<float> prevStartDuration;
    std::vector<bool> isAllBuff_PrevBuffState;

private:
    void CastOn(size_t k);
    void SwitchBuffs(size_t k, eRedBirdBuffType single, bool isAllBuff, bool isPlus);
    Routine EndBuffAsync(size_t k);

    BuffAction actSkill1;
    ResetAction actPlayerSkillReset;
    IconAction actBuffIcon;
    const RedBirdBuffValue redBirdBuffValue{};
    std::vector<eRedBirdBuffType> prevBuffType;
    std::vector<RoutineHandle> buffTimers;
    RedBirdSkills skills;
};

} // namespace varnok
