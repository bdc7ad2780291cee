#pragma once

#include "net/BackendUtils.h"
#include "net/CallGroups.h"
#include "net/GameInfoData.h"

namespace varnok {

/// Every call to the game server, by group: `Backend::GameInfo.Update(...)`, `Backend::URank.User.GetMyRank(...)`.
/// A call that returns the reply blocks; one that returns an operation does not.
struct Backend {
    using BackendCallback = varnok::BackendCallback;

    /// Whether a player is signed in to the platform.
    static bool IsInitialized();

    static constexpr BackendUtils Utils{};
    static constexpr GameInfoData GameInfo{};
    static constexpr BSocial Social{};
    static constexpr BackendMember BMember{};
    static constexpr BCoupon Coupon{};
    static constexpr BProbability Probability{};
    static constexpr BChart Chart{};
    static constexpr UnionRank URank{};
};

} // namespace varnok
