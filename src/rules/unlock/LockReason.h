#pragma once

#include <optional>
#include <string>

#include "rules/Refusal.h"
#include "rules/unlock/ContentsUnlockKey.h"

namespace varnok {

/// Why the player may not use a feature yet.
struct LockReason {
    enum class Kind { PlayerLevel, BeyondTopLevel, HardStage, GuideStep };

    /// What the player is told.
    Refusal ToRefusal() const;
    std::string GetMessage() const { return ToRefusal().Message(); }
    bool operator==(const LockReason&) const = default;

    Kind kind = Kind::GuideStep;
    int threshold = 0;
};

/// Nothing when the feature is open. `isPossibleAddCheck` waives a step of the guide, but no level or stage.
std::optional<LockReason> FindContentsLock(const ContentsUnlockKey& key, bool isPossibleAddCheck = false);

} // namespace varnok
