#pragma once

#include <optional>

#include "rules/Refusal.h"
#include "rules/unlock/ContentsUnlockKey.h"

namespace varnok {

class UserData;

/// Why the player may not use a feature yet; nothing when it is open. `isPossibleAddCheck` waives a step of the
/// guide, but no level or stage.
std::optional<Refusal> FindContentsLock(const UserData& user, const ContentsUnlockKey& key,
                                        bool isPossibleAddCheck = false);

} // namespace varnok
