#pragma once

#include <optional>
#include <vector>

#include "state/UserData.h"

// What is settled for the player when he enters the lobby.
namespace varnok {

/// The seconds away that have earned an offline reward, which is then left for its popup to settle. After a minute or
/// less there is none, and this settles it.
std::optional<double> CheckOfflineReward();

/// Gives him, and saves, the pets that his stages have unlocked. Those that are sold for cash never come this way.
std::vector<PetData> GrantUnlockedPets();

} // namespace varnok
