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
struct UserData;

/// The raid fight: a party of up to four against one boss, for a stage's time. It builds the party from the raid order,
/// computes every blow between them, keeps the meters and decides the end. It holds no widget: the scene shows what it
/// decides, and hands the outcome to the result.
class CRaidManager : public Object {
public:
    static constexpr int kPositions = RaidPartyStats::kPositions;

    using Members = std::array<Player_Raid*, kPositions>;

    /// Builds the party and the boss for the stage. `members` are the scene's figures, one per position.
    void InitGame(int raidStageId, const Members& members, EnemyBase_Raid& boss);
    /// A member's stats, from the calculators of the stage's hero for his weapon style, and the pets' copy of them
    /// beside them; blank for an empty place.
    CharacterStatus SetCharacterStatus(const UserData& user, std::string_view weaponType, int position);
    /// The fight begins: the members swing and the clock runs.
    void SetStartBattle();
    /// The clock of the fight, one whole second at a time.
    void SetStartClearTime();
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

    // A member's bars, which his row in the overlay shows as they are told.
    void UpdatePlayerHpMp(int playerIndex, float hpFillAmout, float mpFillAmout, const std::string& hp,
                          const std::string& mp);
    /// Mana spent: the row runs from the one to the other.
    void UpdatePlayerMp(int playerIndex, int64_t startMp, int64_t endMp, int64_t maxMp);
    /// The member's boosted blows are over: his bar may cast the next force.
    void ToggleIsPossibleActivateSkill(int playerIndex, bool isPossible);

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
    /// Where the members' bars and their skill bars' leave to cast go.
    std::function<void(int playerIndex, float hpFillAmout, float mpFillAmout, const std::string& hp,
                       const std::string& mp)>
        actUpdatePlayerHpMp;
    std::function<void(int playerIndex, int64_t startMp, int64_t endMp, int64_t maxMp)> actUpdatePlayerMp;
    std::function<void(int playerIndex, bool isPossible)> actToggleIsPossibleActivateSkill;
    /// The boss's blow on the whole party shakes the view.
    std::function<void()> actShakeCamera;

    // What the result and the bird read.
    const std::array<RaidMeterRow, kPositions>& GetDamageCalculator() const { return meters.members; }
    const RaidMeterRow& GetWhiteTigerDamageCalculator() const { return meters.pet; }
    const std::array<CharacterStatus, kPositions>& GetTestStatuses() const { return party.liCharacterStatuses; }
    const std::vector<int>& GetliEnablePlayerOrders() const { return liEnablePlayerOrders; }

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
