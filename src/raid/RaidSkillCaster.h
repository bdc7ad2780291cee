#pragma once

#include "battle/skills/ISkillCaster.h"
#include "raid/CRaidManager.h"
#include "raid/fight/Player_Raid.h"

namespace varnok {

/// What a member's skill bar asks of the raid: his own stats and mana, and the casts, which the manager applies.
class RaidSkillCaster final : public ISkillCaster {
public:
    RaidSkillCaster(CRaidManager& manager, int position) : manager(manager), position(position) {}
    RaidSkillCaster(const RaidSkillCaster&) = delete;
    RaidSkillCaster& operator=(const RaidSkillCaster&) = delete;
    virtual ~RaidSkillCaster() = default;

    const CharacterStatus& GetCasterStatus() const override { return manager.party.liCharacterStatuses.at(position); }
    int64_t GetCurrentMp() const override { return manager.member(position).currentPlayerInfo.currentMp; }
    /// A fallen member casts no force, and nobody casts one at a fallen boss.
    bool IsLastAttackOnPlayerMonsterDead() const override;
    bool IsJumpRunStarted() const override { return false; }

    void EnableActiveSkill(float rate, int count, int64_t consumeMp, std::string_view attribute,
                           std::string_view forceName) override {
        manager.EnableActiveSkill(position, rate, count, consumeMp, attribute, forceName);
    }
    void EnableBuffActiveSkill(eBuffStatusType buffStatusType, int /*buffId*/, std::string_view /*buffColor*/,
                               float rate, int64_t consumeMp, bool isPlus) override {
        manager.EnableBuffActiveSkill(buffStatusType, rate, consumeMp, isPlus);
    }

private:
    CRaidManager& manager;
    int position;
};

} // namespace varnok
