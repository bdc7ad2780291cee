#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/EnumNames.h"

// The raid boss without its figure: its element clock, its choice of attack, its poison and its health. The scene
// plays what a step reports and hands the attacks on to the party after their wind-up.

namespace varnok {

struct RaidStageTable;

/// The boss's attacks, by the names that the stage chart and the boss's animator use.
enum class eRaidEnemyState { Idle = -1, Single = 0, All = 1, Persistent = 2 };
VARNOK_ENUM_NAMES(eRaidEnemyState, Idle, Single, All, Persistent)

/// Any name that is not an attack is `Idle`, which does nothing.
eRaidEnemyState ParseRaidAttack(std::string_view kind);

struct RaidBossState {
    /// Attacks that must pass, the poison included, before the next poison may be chosen.
    static constexpr int POSSIBLE_PERSISTENT_COUNT = 2;
    /// A chart whose only likely attack is a poison that may not come yet would otherwise choose for ever.
    static constexpr int kMaxChoicePasses = 100;
    /// How long before an element change its warning opens.
    static constexpr float kAttributeWarningSeconds = 5;
    /// Between the swing that the boss starts and the blow that reaches the party.
    static constexpr float kAttackWindUpSeconds = 0.4f;

    bool IsDead() const { return currentHp <= 0; }

    double startHp = 0;
    double currentHp = 0;
    std::string attribute;
    bool isBattle = false;
    bool isPersistentState = false;
    int64_t persistentCount = 0;
    bool isAttributeOpen = false;
    float attributeTime = 0;
    float attackDelayTime = 0;
    float persistentDelayTime = 0;
    int currentAttackCount = 0;
    std::string raidEnemyAttackType = "Single";
};

/// What one step of the fight did, for the scene to show.
struct RaidBossStep {
    std::optional<std::string> newAttribute; ///< The element changed, perhaps to the same one.
    bool isWarningOpened = false;
    std::optional<std::string> attackStarted; ///< The swing's trigger; its blow lands after the wind-up.
    bool isPoisonStarted = false;
    int poisonTicks = 0; ///< Poison blows that land now.
    bool isPoisonEnded = false;
};

/// Full health is the stage's; the health left is what the player's raid record kept.
RaidBossState SetRaidBoss(const RaidStageTable& row, double storedHp);

/// Chooses the next attack into `raidEnemyAttackType`, and counts it.
void ChooseRaidAttack(const RaidStageTable& row, RaidBossState& boss);

/// One frame of the fight. A dead boss, or one not yet fighting, does nothing.
RaidBossStep StepRaidBoss(const RaidStageTable& row, RaidBossState& boss, float deltaTime);

/// Takes a blow, never below 0 health. Any blow starts the fight.
void HitRaidBoss(RaidBossState& boss, int64_t attackPower);

} // namespace varnok
