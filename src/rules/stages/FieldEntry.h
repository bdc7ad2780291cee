#pragma once

#include <optional>

#include "rules/Refusal.h"

namespace varnok {

class CTimeManager;
class UserData;

/// Why a way into a battle stays shut, and how long its toast stays.
struct GoToRefusal {
    Refusal refusal;
    float seconds = 0;
};

/// Nothing while the hero may go out to fight: he needs a weapon, and a costume worn for its style.
std::optional<GoToRefusal> FindFieldRefusal(const UserData& user);

/// Nothing while the guide may lead to the wanted ladder: not while the week turns, nor once every outlaw is caught.
std::optional<GoToRefusal> FindWantedGoToRefusal(const UserData& user, const CTimeManager& time);

} // namespace varnok
