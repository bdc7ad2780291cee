#pragma once

#include <vector>

#include <QPainter>
#include <QQuickItem>
#include <QTransform>

#include "engine/view/quick/Raster.h"

namespace varnok {

/// A part of a raster, placed in an item.
struct Quad {
    RasterPtr raster;
    QRect source;
    /// From the raster's pixels to the item's coordinates.
    QTransform transform;
    qreal opacity = 1;
    /// Large and changing in size: software may draw it without filtering.
    bool coarse = false;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// An item that shows rasters. Qt's own image items blur or jag in software once the canvas is scaled; this one puts
/// a raster that was made for the screen's scale on whole pixels, under both backends.
class QuadItem : public QQuickItem {
    Q_OBJECT

public:
    explicit QuadItem(QQuickItem* parent = nullptr);

    /// Draws what it shows as the screen would, but with `toTarget` from its own coordinates to the painter's.
    void PaintOn(QPainter& painter, const QTransform& toTarget, qreal opacity);
    static void PaintOn(QPainter& painter, const Quad& quad, const QTransform& toTarget, qreal opacity);

    /// Where it draws, in its own coordinates; it may reach past its box.
    QRectF PaintedRect();

protected:
    /// `scale` is the number of screen pixels to a canvas pixel.
    virtual std::vector<Quad> Quads(qreal scale) = 0;

    /// All of a raster made at `scale`, with its top left corner at `corner`.
    static Quad Place(RasterPtr raster, QPointF corner, qreal scale);

    /// Stores a property's new value; false if it is the old one.
    template <class T>
    static bool Change(T& field, const T& value) {
        return std::exchange(field, value) != value;
    }

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) final;
};

} // namespace varnok
