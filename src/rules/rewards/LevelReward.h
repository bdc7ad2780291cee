#pragma once

namespace varnok {

struct LevelTable;
class UserData;

/// The lowest level that the player has reached and not been paid for. Null when he has been paid for all.
const LevelTable* FindUnclaimedLevel(const UserData& user);

/// Pays that level, if there is one, and saves.
void ClaimLevelReward(UserData& user);

} // namespace varnok
