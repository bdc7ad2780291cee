/*
 * Draws a scrolling backdrop: a sky scaled with the camera, three tiled layers that pass at
 * different speeds, and drifting glowing motes. Each draw works out the positions afresh from the
 * distance travelled and the age, so no piece keeps motion of its own.
 */
#include "widgets/effects/MapView.h"

#include "base/Format.h"
#include "engine/Time.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

struct Depth {
    std::string_view piece;
    double speedShare;
};

constexpr std::array<Depth, 3> kDepths = {{{"Far", 0.1}, {"Middle", 0.5}, {"Near", 1}}};

constexpr int kMotes = 14;
constexpr Vec2 kMoteRange{28, 7.5f};
constexpr double kMoteRise = 0.035;
constexpr double kBreeze = 0.3;

// Stays from 0 up to 1 for negative input too: -0.25 gives 0.75, so motes carried off to the left
// come back on the right.
double Fraction(double value) {
    return value - std::floor(value);
}

/// Each mote has its own start and pace, spread evenly by irrational steps. It glows up and dies down as it rises.
void PlaceMote(WorldNode& mote, int index, double age, double travelled) {
    const double pace = 0.6 + 0.6 * Fraction(index * 0.414);
    const double across = Fraction(index * 0.618 - (travelled + age * kBreeze) * pace / kMoteRange.x) - 0.5;
    const double risen = Fraction(index * 0.755 + age * kMoteRise * pace);
    const double sway = 0.25 * std::sin(age * pace + index);
    mote.SetPosition({static_cast<float>(across * kMoteRange.x + sway),
                      MapView::kGroundY + static_cast<float>(risen) * kMoteRange.y});
    // The glow is zero at the bottom and top of the rise, which hides the jump back down, and the
    // twinkle scales it between 0.5 and 1.
    mote.SetAlpha(static_cast<float>(4 * risen * (1 - risen) * (0.75 + 0.25 * std::sin(3 * age + index))));
}

} // namespace

MapView::MapView(std::string_view mapName, Camera& camera)
    : camera(camera), sky(Add<WorldSprite>(Format("Map/{0}/Sky", mapName))) {
    SetSortingOrder(DrawOrder::kScenery);
    sky.SetScenery(true);
    for (const Depth& depth : kDepths) {
        // Layers are added in the order of kDepths, since OnDraw pairs the two by index.
        layers.push_back(&Add<WorldSprite>(Format("Map/{0}/{1}", mapName, depth.piece)));
        layers.back()->SetTiled(true);
        layers.back()->SetScenery(true);
    }
    for (int index = 0; index < kMotes; ++index) {
        motes.push_back(&Add<WorldSprite>("Scene/Ember"));
        motes.back()->SetSoft(true);
        motes.back()->SetScenery(true);
    }
}

void MapView::OnFrame() {
    age += Time::DeltaTime();
}

void MapView::OnDraw() {
    // The sky is too far off to shrink when the camera draws back, and so stays cheap to draw.
    const float zoom = camera.Size() / Camera::kDefaultSize;
    sky.SetScale({zoom, zoom});
    for (size_t index = 0; index < layers.size(); ++index) {
        // Wrapping in double before narrowing to float keeps the offset small and exact however
        // far the hero has gone. Before any wrap, 10 travelled moves the middle layer 5.
        const double passed = std::fmod(travelled * kDepths[index].speedShare, kTileWidth);
        layers[index]->SetPosition({-static_cast<float>(passed), 0});
    }
    for (int index = 0; index < kMotes; ++index) {
        PlaceMote(*motes[index], index, age, travelled);
    }
}

} // namespace varnok
