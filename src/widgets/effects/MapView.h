#pragma once

#include <string_view>
#include <vector>

#include "engine/view/World.h"

namespace varnok {

/// The picture of a map: a still sky, three endless layers that pass at their own speeds, and sparks in the air.
class MapView : public WorldNode {
public:
    /// Where the fighters' feet stand.
    static constexpr float kGroundY = -3.2f;
    /// After this many units each layer repeats.
    static constexpr float kTileWidth = 19;

    MapView(std::string_view mapName, Camera& camera);

    /// The ground passes to the left by `step`.
    void Scroll(float step) { travelled += step; }

protected:
    void OnFrame() override;
    void OnDraw() override;

private:
    Camera& camera;
    WorldSprite& sky;
    std::vector<WorldSprite*> layers;
    std::vector<WorldSprite*> motes;
    double travelled = 0;
    double age = 0;
};

} // namespace varnok
