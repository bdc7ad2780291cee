#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/LobbyRefresh.h"
#include "rules/stats/CharacterStatus.h"

namespace varnok {

/// The stats that the player would take into battle now.
CharacterStatus CurrentHero();

/// A building where training points are spent.
struct Hall {
    static const Hall kMind;
    static const Hall kForce;
    static const Hall kBuff;

    /// Unlocked, and not taken up by an upgrade.
    bool IsOpen() const;

    const char* door;
    const char* rowClass;
    const char* unlockKey;
    std::optional<eSkillType> skills;
};

/// One level of a mind stat, or one step of a force or a buff.
struct Lesson {
    const Hall* hall;
    int id;
    std::string name;
    int64_t price;
    /// By what share it makes the hero stronger, for each point paid: a player's rule of thumb.
    double value;
};

/// All that the open halls teach now, the most valuable first.
std::vector<Lesson> ListLessons();

} // namespace varnok
