#pragma once

#include <functional>

#include "engine/Routine.h"
#include "protocol/BackendReturnObject.h"

namespace varnok {

/// Dropped at a restart. One that uses a shorter-lived object goes through that object's WhileAlive.
using BackendCallback = std::function<void(const BackendReturnObject&)>;

/// A non-blocking command under way. It goes on whether or not this is kept; `co_await` gives the reply:
///
///     const BackendReturnObject reply = co_await Backend::GameInfo.GetPrivateContentsAsync("PetData");
///
/// A failed reply is shown to the player and, unless errors are ignored, neither calls back nor resumes the routine.
class BackendRequestAsyncOperation : public Future<BackendReturnObject> {
public:
    bool keepWaiting() const { return !IsReady(); }

    /// Empty for as long as it keeps waiting.
    BackendReturnObject Result() const { return IsReady() ? await_resume() : BackendReturnObject(); }
};

} // namespace varnok
