/*
 * Changes the party's live stats in place and later undoes each change from what was remembered
 * about it. A force skill multiplies the attack and keeps its rate for the division that ends it.
 * A timed buff is recorded in `running` with its stat and value, so that RemoveBuff can reverse
 * exactly what ApplyBuff added.
 */
#include "rules/raid/RaidMember.h"

namespace varnok {
namespace {

/// A skill's swings count twice more than its blows: the last count ends the skill.
constexpr int kSkillExtraCounts = 2;

// The rate must not be 0, since DivideAttack later divides by it to restore both values.
void MultiplyAttack(CharacterStatus& status, float rate) {
    status.attack *= rate;
    status.rewardBuffAddAttack *= rate;
}

void DivideAttack(CharacterStatus& status, float rate) {
    status.attack /= rate;
    status.rewardBuffAddAttack /= rate;
}

} // namespace

void CastRaidForce(CharacterStatus& status, RaidForceState& force, float rate, int attackCount) {
    // The old boost comes off with its own cached rate. An attack of 100 boosted by 3 is 300; a
    // recast at 2 goes back to 100 and then to 200, where skipping this would give 600.
    if (force.isActiveSkillAttacking) {
        DivideAttack(status, force.forceAttackRateCache);
    }
    force.isActiveSkillAttacking = true;
    force.activeSkillRemainCount = force.activeSkillOriginCount = attackCount + kSkillExtraCounts;
    MultiplyAttack(status, rate);
    force.forceAttackRateCache = rate;
}

void EndRaidForce(CharacterStatus& status, RaidForceState& force) {
    if (!force.isActiveSkillAttacking) {
        return;
    }
    // An origin count of 1 brings GetRaidSwingSpeed back to the plain attack speed.
    force.activeSkillRemainCount = force.activeSkillOriginCount = 1;
    DivideAttack(status, force.forceAttackRateCache);
    force.isActiveSkillAttacking = false;
}

// For an attackCount of 3 the count starts at 5. Three blows leave 4, 3 and 2 and return true; the
// fourth leaves 1, ends the skill and returns false.
bool CountRaidForceBlow(CharacterStatus& status, RaidForceState& force) {
    if (force.isActiveSkillAttacking && --force.activeSkillRemainCount <= 1) {
        EndRaidForce(status, force);
    }
    return force.isActiveSkillAttacking;
}

float GetRaidSwingSpeed(const CharacterStatus& status, const RaidForceState& force) {
    return status.attackSpeed * static_cast<float>(force.activeSkillOriginCount);
}

void RaidPartyStats::AddCharacterStat(eBuffStatusType statusType, int position, float value, bool isPlus) {
    ApplyStatModifier(liCharacterStatuses.at(position), liAttackPetUserStatuses.at(position), statusType, value,
                      isPlus);
}

// The party's buff is keyed without its stat, so a member has one such entry whatever stat it
// changes.
RaidPartyStats::Key RaidPartyStats::KeyOf(eRaidBuffSource source, int position, eBuffStatusType statusType) {
    return {source, position, source == eRaidBuffSource::PetBuff ? statusType : eBuffStatusType::None};
}

void RaidPartyStats::ApplyBuff(eRaidBuffSource source, int position, eBuffStatusType statusType, float value) {
    RemoveBuff(source, position, statusType);
    AddCharacterStat(statusType, position, value, true);
    running[KeyOf(source, position, statusType)] = {statusType, value};
}

void RaidPartyStats::RemoveBuff(eRaidBuffSource source, int position, eBuffStatusType statusType) {
    for (auto it = running.begin(); it != running.end();) {
        const auto& [itSource, itPosition, itStat] = it->first;
        const bool matches =
            itSource == source && itPosition == position &&
            (statusType == eBuffStatusType::None || source == eRaidBuffSource::PartyBuff || itStat == statusType);
        if (matches) {
            // The recorded stat and value are reversed, not the caller's, because a new party buff
            // may name a different stat from the one it replaces.
            AddCharacterStat(it->second.statusType, position, it->second.value, false);
            it = running.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace varnok
