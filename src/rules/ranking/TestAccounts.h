#pragma once

namespace varnok {

struct UserData;

/// Whether the settings keep the signed-in account out of the rankings.
bool IsCheckTestDevice();
bool IsCheckTestDevice(const UserData& user);

} // namespace varnok
