/*
 * Draws a world of nodes as a list of quads in a viewport. Before the stage draws, Refresh walks
 * the tree with Collect, sorts the pictures found and lets each add its quads. Transforms run from
 * art pixels to world units, through the nodes and the camera, to the viewport. The lists of
 * texts, badges and scenery hold indexes into the quads, so they are rebuilt together with them.
 */
#include "engine/view/quick/WorldPainter.h"

#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/Stage.h"

namespace varnok {

qreal WorldPlacement::Detail() const {
    // The steps are half octaves about the scale of a camera at rest, where scenery is then drawn pixel for pixel.
    constexpr qreal kToleratedStretch = 0.25;
    constexpr qreal kLowestStep = -3;
    constexpr qreal kHighestStep = 3;
    // The longer of the two transformed unit axes, so a picture stretched in one direction gets
    // enough detail for it.
    const qreal needed =
        std::max(std::hypot(toViewport.m11(), toViewport.m12()), std::hypot(toViewport.m21(), toViewport.m22()));
    // Twice the rest scale gives 2 - 0.25, rounded up to step 2, a factor of 2. A stretch of 1.09
    // gives just under 0 and stays at step 0. The clamp limits the factor to about 0.35 to 2.83.
    const qreal step = std::ceil(2 * std::log2(needed / kAtRest) - kToleratedStretch);
    return pixelScale * kAtRest * std::exp2(std::clamp(step, kLowestStep, kHighestStep) / 2);
}

WorldPainter::WorldPainter(World& world, QQuickItem& viewport) : QuadItem(&viewport), world(world) {
    Stage::Current().aboutToDraw.Add(*this, [this] { Refresh(); });
}

QTransform WorldPainter::ViewTransform() const {
    const QQuickItem& viewport = *parentItem();
    const qreal spanned = Stage::Current().IsLayer(viewport) ? kCanvasSize.y : viewport.height();
    // The camera's size is half the height it sees: 720 pixels at size 3.6 make 100 pixels per
    // unit.
    const qreal pixelsPerUnit = spanned / (2 * world.MainCamera().Size());
    const Vec2 centre = world.MainCamera().WorldPosition();
    // Applied to a point from last to first: relative to the camera, scaled with y turned
    // downwards, then moved to the viewport's middle.
    return QTransform::fromTranslate(viewport.width() / 2, viewport.height() / 2)
        .scale(pixelsPerUnit, -pixelsPerUnit)
        .translate(-centre.x, -centre.y);
}

QTransform WorldPainter::LocalTransform(const WorldNode& node) {
    return QTransform::fromTranslate(node.position.x, node.position.y)
        .rotate(node.rotation)
        .scale(node.scale.x, node.scale.y);
}

QTransform WorldPainter::WorldTransform(const Object* node) {
    QTransform transform;
    // Stops after the nearest world, whose own transform still counts. Ancestors that are not
    // world nodes add nothing.
    for (; node; node = dynamic_cast<const World*>(node) ? nullptr : node->Parent()) {
        if (const auto* placed = dynamic_cast<const WorldNode*>(node)) {
            transform *= LocalTransform(*placed);
        }
    }
    return transform;
}

void WorldPainter::Refresh() {
    std::vector<Entry> entries;
    // When hidden, the list stays empty and the old quads are cleared below.
    if (isVisible() && world.IsActiveInHierarchy()) {
        Collect(world, {0, nullptr, ViewTransform(), 1}, entries);
    }
    // Stable, so that equal orders keep the tree's order, with parents beneath their children.
    std::ranges::stable_sort(entries, {}, &Entry::order);

    const QTransform artToUnits = QTransform::fromScale(1 / kArtPixelsPerUnit, -1 / kArtPixelsPerUnit);
    std::vector<Quad> fresh;
    texts.clear();
    badges.clear();
    scenery.clear();
    for (const Entry& entry : entries) {
        const QTransform toViewport = artToUnits * entry.toViewport;
        const size_t first = fresh.size();
        entry.picture->AddQuads({toViewport, entry.alpha, Stage::Current().PixelScale(), parentItem()->width()}, fresh);
        if (const auto words = entry.picture->ShownWords(); words && fresh.size() > first) {
            // The root of the area's growth, a mean scale that rotation does not change.
            const qreal drawn = std::sqrt(std::abs(toViewport.determinant()));
            const qreal scale = words->settledScale > 0 ? words->settledScale * WorldPlacement::kAtRest : drawn;
            texts.push_back({words->text, first, words->size * scale});
        }
        const auto note = [&](std::vector<size_t>& kind) {
            for (size_t quad = first; quad < fresh.size(); ++quad) {
                kind.push_back(quad);
            }
        };
        if (entry.picture->IsBadge()) {
            note(badges);
        }
        if (entry.picture->IsScenery()) {
            note(scenery);
        }
    }
    // Repaints are requested just when something differs.
    if (fresh != quads) {
        quads = std::move(fresh);
        update();
    }
}

void WorldPainter::Collect(Object& object, Entry above, std::vector<Entry>& entries) const {
    if (auto* node = dynamic_cast<WorldNode*>(&object)) {
        // Called before the node's fields are read, so changes it makes count in this frame.
        node->OnDraw();
        // Order adds up, alpha multiplies and transforms chain down the tree, while the picture is
        // the node's own. `above` is a copy, so siblings do not affect each other.
        above = {above.order + node->sortingOrder, node->OwnPicture(), LocalTransform(*node) * above.toViewport,
                 above.alpha * node->alpha};
        // A nested world is left out with its whole subtree, as are nodes that are fully
        // transparent or scaled to nothing.
        const bool anotherWorld = node != &world && dynamic_cast<World*>(node);
        if (anotherWorld || above.alpha <= 0 || !above.toViewport.isInvertible()) {
            return;
        }
        if (above.picture) {
            entries.push_back(above);
        }
    }
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) {
            Collect(*child, above, entries);
        }
    }
}

} // namespace varnok
