#pragma once

#include "engine/view/World.h"
#include "engine/view/quick/QuadItem.h"

namespace varnok {

/// Where a picture stands in the frame that is being drawn.
struct WorldPlacement {
    /// Canvas pixels to an art pixel, through a camera at rest.
    static constexpr qreal kAtRest = kCanvasSize.y / (2 * Camera::kDefaultSize) / kArtPixelsPerUnit;

    /// From art pixels about its pivot, with y down, to the viewport.
    QTransform toViewport;
    qreal alpha;
    qreal pixelScale;
    qreal viewportWidth;

    /// Screen pixels to an art pixel, as it is to be rasterised: one of a few steps, so that zooming reuses rasters.
    qreal Detail() const;
};

/// What a world node shows.
struct WorldPicture {
    /// The words of a text, the height of its letters in art pixels, and the scale that it grows to; 0 for as drawn.
    struct Words {
        QString text;
        qreal size;
        qreal settledScale;
    };

    virtual ~WorldPicture() = default;
    virtual void AddQuads(const WorldPlacement& placement, std::vector<Quad>& quads) = 0;
    virtual std::optional<Words> ShownWords() const { return std::nullopt; }
    /// It is a figure's badge (`WorldSprite::SetBadge`).
    virtual bool IsBadge() const { return false; }
    /// It is part of the scenery (`WorldSprite::SetScenery`).
    virtual bool IsScenery() const { return false; }
};

/// The item that shows a World. It reads the world's nodes just before a frame is drawn, and at no other time.
class WorldPainter : public QuadItem, public Lifetime {
public:
    WorldPainter(World& world, QQuickItem& viewport);

    /// From world units to this item.
    QTransform ViewTransform() const;

    /// From a node's own units to its parent's, and to the world's.
    static QTransform LocalTransform(const WorldNode& node);
    static QTransform WorldTransform(const Object* node);

    /// A text of the last frame: its quad, and the height of its letters in this item's units once it has popped.
    struct ShownText {
        QString text;
        size_t quad;
        qreal size;
    };

    /// What the last frame showed, in the order of drawing.
    const std::vector<Quad>& ShownQuads() const { return quads; }
    const std::vector<ShownText>& ShownTexts() const { return texts; }
    /// The quads of the last frame that are figures' badges.
    const std::vector<size_t>& ShownBadges() const { return badges; }
    /// Those that are scenery.
    const std::vector<size_t>& ShownScenery() const { return scenery; }

private:
    struct Entry {
        int order;
        WorldPicture* picture;
        QTransform toViewport;
        qreal alpha;
    };

    std::vector<Quad> Quads(qreal) override { return quads; }

    void Refresh();
    void Collect(Object& object, Entry above, std::vector<Entry>& entries) const;

    World& world;
    std::vector<Quad> quads;
    std::vector<ShownText> texts;
    std::vector<size_t> badges;
    std::vector<size_t> scenery;
};

} // namespace varnok
