#pragma once

#include "engine/Lifetime.h"
#include "engine/Object.h"

namespace varnok {

/// Puts the developer menu into the settings and keeps the damage counter on the damage-test stage. The game adds it
/// once, among its managers, in a developer build alone.
class DeveloperTools : public Object {
public:
    explicit DeveloperTools(Action enterDamageTest);

protected:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace varnok
