#pragma once

#include "base/DateTime.h"

namespace varnok {

class UserData;

/// Seconds of play a day. The addition that passes it still counts whole.
inline constexpr int kMaxGameConnectTime = 3 * 60 * 60;

/// Credits play time, and saves it on each full minute.
void CountPlayTime(UserData& user, float dt);

/// Runs one set of resets if the day has turned since the last, however long ago that was.
void RunDueResets(UserData& user, DateTime currentDateTime);

} // namespace varnok
