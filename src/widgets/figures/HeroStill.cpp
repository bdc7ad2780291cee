#include "widgets/figures/HeroStill.h"

#include "engine/view/World.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {
namespace {

// In world units: the hero stands at the foot of the view, and fills most of it.
constexpr float kViewHalfHeight = 3.3f;
constexpr Vec2 kViewCentre{-0.15f, 2.8f};

} // namespace

Player_Ui& ShowHeroStill(Object& owner, const Node& view) {
    World& world = owner.Add<World>(view);
    world.MainCamera().SetSize(kViewHalfHeight);
    world.MainCamera().SetPosition(kViewCentre);
    Player_Ui& hero = world.Add<Player_Ui>();
    hero.SetPlayerUi();
    hero.varnokTitleSpriteRenderer.SetActive(false);
    return hero;
}

} // namespace varnok
