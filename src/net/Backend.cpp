/*
 * Reads the sign-in state afresh from the platform identity on each call.
 */
#include "net/Backend.h"

#include "net/ZRNetManager.h"

namespace varnok {

bool Backend::IsInitialized() {
    return ZRNetManager::actGetIdentity().IsSigned();
}

} // namespace varnok
