#pragma once

#include "state/RankData.h"

namespace varnok {

class UserData;

/// Keeps what the server says of the player's own place on a board. His place on the battle-score board opens the
/// titles of that rank.
void KeepOwnRank(UserData& user, eRankType board, const UserRankData& entry);

} // namespace varnok
