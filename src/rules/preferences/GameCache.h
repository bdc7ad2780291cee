#pragma once

// The preferences belong to the device, and accounts come and go on it.

namespace varnok {

struct UserData;

/// Gives missing preferences their defaults, and takes back choices that lie beyond this player's progress. For each
/// login, once his tables are loaded.
void InitGameCacheData();
void InitGameCacheData(const UserData& user);

/// Forgets the preferences of the account that has signed out.
void ResetPreferenceCache();

} // namespace varnok
