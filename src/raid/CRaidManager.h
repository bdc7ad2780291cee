#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/pets/Pet_RedBird.h"
#include "data/rows/StageTables.h"
#include "engine/Object.h"
#include "rules/combat/HitFormulas.h"
#include "rules/raid/RaidBoss.h"
#include "rules/raid/RaidMember.h"
#include "rules/raid/RaidMeters.h"
#include "rules/raid/RaidResult.h"

namespace varnok {

class EnemyBase_Raid;
class Player_Raid;

/// The raid fight: a party of up to four against one boss, for a stage's time. It builds the party from the raid order,
/// computes every blow between them, keeps the meters and decides the end. It holds no widget: the scene shows what it
/// decides, and hands the outcome to the result.
class CRaidManager : public Object {
public:
    static constexpr int kPositions = RaidPartyStats::kPositions;

    using Members = std::array<Player_Raid*, kPositions>;

    /// Builds the party and the boss for the stage. `members` are the scene's figures, one per position.
    void InitGame(int raidStageId, const Members& members, EnemyBase_Raid& boss);
    /// The fight begins: the members swing and the clock runs.
    void SetStartBattle();
    /// One step of the engine's fixed clock.
    void DoUpdate(float deltaTime);

    // Blows, in both directions.
    void ApplyAttackPlayerToMonster(std::string_view playerAttribute, CriticalRoll critical, bool isSkill,
                                    int activeSkillCount, std::string_view weaponType, int playerIndex);
    void ApplyReflectionAttackPlayerToMonster(int64_t reflectionDamage, int playerIndex);
    /// The tiger's claw, and its second a moment later when `doubleAttack` is 2, with the same roll.
    void ApplyAttackPetToMonster(float damagePercent, float twoMultyAttack, int doubleAttack = 1);
    void ApplyAttackMonsterToPlayer(eRaidEnemyState attackType);

    // Casts, from the members' skill bars.
    /// A member's force: its next blows are boosted, and its mana is spent.
    void EnableActiveSkill(int playerIndex, float rate, int count, int64_t consumeMp, std::string_view attribute,
                           std::string_view forceName);
    /// The leader's buff, on every living member, each paying its mana; or its end, on every member who has it.
    void EnableBuffActiveSkill(eBuffStatusType buffStatusType, float rate, int64_t consumeMp, bool isPlus);

    // The bird's casts, on one place.
    /// One of her buffs on the place's member, or its end.
    void ChangeCharacterBuff(int playerIndex, eRedBirdBuffType type, const RedBirdBuffValue& values, bool isPlus);
    void EnablePetBuff(int playerIndex, eBuffStatusType buffStatusType, float amount, bool isPlus);
    /// Readies one of the member's waiting forces, and tells his row.
    void SetPlayerSkillReset(int playerIndex);
    void SetDynamicBuff(int playerIndex, std::string_view icon, float seconds);

    /// What the scene shows of the bird's casts: a place's force made ready, and a buff's icon.
    std::function<void(int playerIndex)> actPlayerSkillReset;
    std::function<void(int playerIndex, std::string_view icon, float seconds)> actPetBuffIcon;

    Player_Raid& member(int position) const { return *players.at(position); }

    bool IsPossibleBattlePlayer(int position) const { return isPossibleBattlePlayer.at(position); }
    bool IsBossDead() const;
    const RaidStageTable& stage() const { return *raidStageTable; }
    /// Set once the fight has ended.
    const std::optional<RaidOutcome>& outcome() const { return finalOutcome; }

    RaidPartyStats party;
    RaidMeters meters;
    std::vector<int> liEnablePlayerOrders;    ///< The positions with a member, the dead too.
    std::vector<int> liRandomAttackedPlayers; ///< The positions whose member still lives.
    std::array<float, kPositions> liPlayerDamagePenaltyRates{};
    bool isRewardAttackBuff = false;
    int clearTime = 0; ///< Whole seconds of fight.
    bool isGameStart = false;
    bool isGameOver = false;
    bool isGameClear = false;

protected:
    void OnFrame() override;

private:
    void CheckEndGame();
    void SetIdleAll();
    Routine ClearTimeAsync();
    void StrikeWithPet(const PetHit& hit);
    Routine SecondPetHitAsync(PetHit hit);

    const RaidStageTable* raidStageTable = nullptr;
    Members players{};
    Weak<EnemyBase_Raid> enemy;
    std::array<bool, kPositions> isPossibleBattlePlayer{};
    std::optional<RaidOutcome> finalOutcome;
};

} // namespace varnok
