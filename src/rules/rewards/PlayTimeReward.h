#pragma once

#include <cstdint>

namespace varnok {

class UserData;
struct GuestBookTable;

/// The three rewards of each length of play, claimed once a day each. None costs anything.
enum class PlayTimeTrack { Free, Ads, Purchase };

int GetPlayTimeAmount(const GuestBookTable& row, PlayTimeTrack track);
bool IsPlayTimeClaimed(const UserData& user, const GuestBookTable& row, PlayTimeTrack track);
/// Today's play has reached the row, and the track has not been claimed since the day began.
bool IsPossibleDirectGain(const UserData& user, const GuestBookTable& row, PlayTimeTrack track);

/// Pays one track's gems and saves the wallet and the claims. Only when IsPossibleDirectGain.
int64_t ClaimPlayTimeReward(UserData& user, const GuestBookTable& row, PlayTimeTrack track);
/// Pays every track that may be claimed as one sum, saved once. Gives the sum, 0 for nothing.
int64_t ClaimAllPlayTimeRewards(UserData& user);

/// For the badge: something may be claimed.
bool IsPossibleGain(const UserData& user);

} // namespace varnok
