#pragma once

#include "engine/services/HttpMessage.h"
#include "net/BackendRequestAsyncOperation.h"
#include "protocol/ZRNetAPI.h"

// How a command's form reaches the server, and what happens when it does not. Only for use inside this layer.

namespace varnok {

class ZRNetManager;

BackendReturnObject PostBlocking(ZRNetManager& manager, const ZRNetAPI& cmd, const HttpForm& form);
BackendRequestAsyncOperation PostAsync(ZRNetManager& manager, const ZRNetAPI& cmd, HttpForm form,
                                       BackendCallback callback, bool ignoreError);

/// The error reply that stands in for an answer of which nothing can be made.
BackendReturnObject UnusableReply(std::string reason);

/// No pointer when the reply has no return value, or one that is not JSON.
const Json* FindReturnValue(const BackendReturnObject& reply);

} // namespace varnok
