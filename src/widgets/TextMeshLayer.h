#pragma once

#include "engine/view/World.h"

namespace varnok {

/// A text of the world that is drawn at its own depth, such as a name in front of its figure.
class TextMeshLayer : public WorldText {
public:
    TextMeshLayer(Face face, float size, int sortingOrder) : WorldText(face, size) { SetSortingOrder(sortingOrder); }
};

} // namespace varnok
