#pragma once

#include <array>
#include <map>
#include <tuple>

#include "rules/combat/StatModifiers.h"
#include "rules/stats/CharacterStatus.h"

// A party member's stats through the fight: his force skill, which boosts a few blows, and the timed buffs of the
// party, which are taken back when they end.

namespace varnok {

/// The blows of a cast force skill, counted down by the member's swings.
struct RaidForceState {
    bool isActiveSkillAttacking = false;
    int activeSkillRemainCount = 1;
    int activeSkillOriginCount = 1;
    float forceAttackRateCache = 1;
};

/// Boosts the attack by `rate` for the next `attackCount` blows. A skill still running is taken back first, so the
/// attack is never boosted twice.
void CastRaidForce(CharacterStatus& status, RaidForceState& force, float rate, int attackCount);

/// Takes the skill's boost back.
void EndRaidForce(CharacterStatus& status, RaidForceState& force);

/// A blow lands. It counts down a running skill, and the blow after the skill's last ends it; true for a blow that
/// the skill boosts.
bool CountRaidForceBlow(CharacterStatus& status, RaidForceState& force);

/// The animator's speed for a new swing: the skill's swings come faster.
float GetRaidSwingSpeed(const CharacterStatus& status, const RaidForceState& force);

/// Who gave a timed buff. The party's buff is one at a time on a member; the pet's are one of each stat at a time.
enum class eRaidBuffSource { PartyBuff, PetBuff };

/// The four positions' live stats, and the copies that the pets' blows are based on.
class RaidPartyStats {
public:
    static constexpr int kPositions = 4;

    /// A change that lasts the fight, or is taken back by the caller with the same values.
    void AddCharacterStat(eBuffStatusType statusType, int position, float value, bool isPlus);

    /// A timed buff. The same source's earlier buff on the member (of the same stat, for the pet) is taken back first.
    void ApplyBuff(eRaidBuffSource source, int position, eBuffStatusType statusType, float value);
    /// Takes the source's buffs back, if they still run; for the pet, only that of `statusType` when one is given.
    void RemoveBuff(eRaidBuffSource source, int position, eBuffStatusType statusType = eBuffStatusType::None);

    std::array<CharacterStatus, kPositions> liCharacterStatuses{};
    std::array<CharacterStatus, kPositions> liAttackPetUserStatuses{};

private:
    struct Applied {
        eBuffStatusType statusType;
        float value;
    };
    using Key = std::tuple<eRaidBuffSource, int, eBuffStatusType>;
    static Key KeyOf(eRaidBuffSource source, int position, eBuffStatusType statusType);
    std::map<Key, Applied> running;
};

} // namespace varnok
