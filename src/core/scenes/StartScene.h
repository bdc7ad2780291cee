#pragma once

#include "engine/Object.h"

namespace varnok {

/// The boot scene: it destroys everything that was kept across scenes, so that the title builds the game afresh.
class StartScene : public Object {
public:
    /// `survivor` is the platform SDK's object, whose state outlasts a restart. Null while there is none.
    explicit StartScene(const Object* survivor) : survivor(survivor) {}

protected:
    void OnCreated() override;
    void OnFirstShown() override;

private:
    const Object* survivor;
};

} // namespace varnok
