#pragma once

#include "engine/view/Node.h"

namespace varnok {

class Object;
class Player_Ui;

/// The hero dressed as the lobby shows him, in the costume and with the weapon of the style in hand, standing at the
/// foot of a small view of `owner`'s screen. His title is left off: over a figure this small it would be a smudge.
Player_Ui& ShowHeroStill(Object& owner, const Node& view);

} // namespace varnok
