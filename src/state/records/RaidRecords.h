#pragma once

#include <string>
#include <vector>

#include "state/WeaponTypes.h"

namespace varnok {

/// The weapon style at each position of the raid party.
struct RaidCharacterOrderData {
    static constexpr size_t kPositions = 4;

    void AddCharacterType(std::string weaponType) { liRaidChracterOrder.push_back(std::move(weaponType)); }
    void UpdateCharacter(int index, std::string weaponType) { liRaidChracterOrder.at(index) = std::move(weaponType); }
    void ClearCharacter(int index) { UpdateCharacter(index, kNotEquipped); }
    bool operator==(const RaidCharacterOrderData&) const = default;

    std::vector<std::string> liRaidChracterOrder;
};

/// The fight with the raid boss, which carries over between attempts.
struct RaidData {
    bool operator==(const RaidData&) const = default;

    double currentEnemyHp = 0;
    int raidStageTicketUsedCount = 0;
};

} // namespace varnok
