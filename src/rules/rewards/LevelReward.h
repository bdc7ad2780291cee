#pragma once

namespace varnok {

struct LevelTable;

/// The lowest level that the player has reached and not been paid for. Null when he has been paid for all.
const LevelTable* FindUnclaimedLevel();

/// Pays that level, if there is one, and saves.
void ClaimLevelReward();

} // namespace varnok
