/*
 * Asks the backend whether the access token is alive and hands the reply's JSON to
 * CDataManager::SetRefreshSK; a reply without a return value stores nothing.
 */
#include "platform/Heartbeat.h"

#include "data/CDataManager.h"
#include "net/Backend.h"

namespace varnok {

void CheckServerVerification() {
    Backend::BMember.IsAccessTokenAlive([](const BackendReturnObject& reply) {
        if (const Json* value = reply.GetReturnValuetoJSON()) {
            CDataManager::SetRefreshSK(*value);
        }
    });
}

} // namespace varnok
