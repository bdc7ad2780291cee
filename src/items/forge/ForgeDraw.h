#pragma once

#include "engine/Lifetime.h"
#include "engine/view/Node.h"
#include "rules/draws/ForgeDraws.h"

namespace varnok {

class ItemGachaBase;

/// Has the server draw the order's items and grants them when they come, whether or not the box that asked is still
/// shown; the result offers to draw again through that box while it lasts. The pressed button is usable again once
/// a draw is applied or has come back empty.
void StartForgeDraw(const DrawOrder& order, bool wasFreeReady, Button pressed, Weak<ItemGachaBase> box);

} // namespace varnok
