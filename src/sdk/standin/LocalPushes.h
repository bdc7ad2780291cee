#pragma once

#include "engine/Object.h"
#include "engine/Time.h"
#include "sdk/standin/DeviceStore.h"

namespace varnok {

/// Shows each local push as a banner when it falls due. One that fell due while the game was closed is dropped.
class LocalPushes : public Object {
public:
    explicit LocalPushes(DeviceStore& store) : store(store) {}

    void Register(const LocalPush& push);
    void UnregisterAll();

    ForegroundPush display;

protected:
    void OnFirstShown() override;

private:
    Routine ShowWhenDue();

    DeviceStore& store;
    DateTime launchTime = Time::UtcNow();
};

} // namespace varnok
