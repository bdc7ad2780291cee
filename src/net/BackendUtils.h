#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Lifetime.h"
#include "net/BackendRequestAsyncOperation.h"
#include "protocol/ZRNetAPI.h"

namespace varnok {

/// Tells the player of the server's failures, and asks it for the time. Every failure is also logged, which is all
/// that happens in a scene without popups.
class BackendUtils {
public:
    /// By the status code: nothing, a toast, or a notice whose OK quits or restarts the game.
    void ShowServerErrPopup(const BackendReturnObject& result) const;
    /// A notice whose OK restarts the game.
    void ShowServerErrPopup(std::string_view strErrorCode) const;
    /// Offers the choice between `onRetry` and a restart.
    void ShowServerErrReconfirmPopup(int64_t statusCode, const ZRNetAPI& cmd, std::string_view error,
                                     Action onRetry) const;

    BackendReturnObject GetServerTime() const;
    BackendRequestAsyncOperation GetServerTime(BackendCallback callback) const;
};

} // namespace varnok
