#include "engine/view/quick/QuadItem.h"

#include <array>

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>

#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

/// Whether a transform to the screen leaves a raster's pixels as they are.
bool IsPixelForPixel(const QTransform& toScreen) {
    constexpr qreal kTolerance = 1e-4;
    return std::abs(toScreen.m11() - 1) + std::abs(toScreen.m22() - 1) + std::abs(toScreen.m12()) +
               std::abs(toScreen.m21()) <
           kTolerance;
}

QTransform Snapped(const QTransform& toScreen) {
    // The bias keeps a half from falling to either side by rounding noise.
    constexpr qreal kBias = 0.49;
    return QTransform::fromTranslate(std::floor(toScreen.dx() + kBias), std::floor(toScreen.dy() + kBias));
}

void Draw(QPainter& painter, const Quad& quad, const QTransform& toDevice) {
    painter.setTransform(toDevice);
    painter.drawImage(quad.source.topLeft(), quad.raster->Image(), quad.source);
    painter.resetTransform();
}

/// Keeps a filtered picture on this thread: waking others takes longer than the work.
void DrawInBands(QPainter& painter, const Quad& quad, const QTransform& toDevice, const QRect& area) {
    constexpr int kBandHeight = kLeastSharedHeight - 1;
    for (int top = area.top(); top <= area.bottom(); top += kBandHeight) {
        painter.setClipRect(area & QRect(area.left(), top, area.width(), kBandHeight));
        Draw(painter, quad, toDevice);
    }
}

/// For each screen pixel from `first` to `last` along one axis, the raster's pixel under its middle.
std::vector<int> NearestPixels(int first, int last, qreal scale, qreal shift, int lowest, int highest) {
    std::vector<int> pixels(last - first + 1);
    for (int& pixel : pixels) {
        pixel = std::clamp(static_cast<int>((first++ + 0.5 - shift) / scale), lowest, highest);
    }
    return pixels;
}

/// Blends `area` of the screen from pixels that are picked a row at a time: `runOf(y)` gives the columns of row `y`
/// that show the quad, and `pick(y, first, last, row)` fills those. Qt blends several times faster what it need not
/// stretch or turn as well, and a strip of rows stays in the processor's cache; it is blended only between its
/// outermost runs.
template <class RunOf, class Pick>
void BlendPicked(QPainter& painter, const QRect& area, QImage::Format format, RunOf runOf, Pick pick) {
    constexpr int kStripHeight = 16;
    QImage strip(area.width(), kStripHeight, format);
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.scale(1 / ratio, 1 / ratio);
    std::array<std::pair<int, int>, kStripHeight> runs;
    for (int top = 0; top < area.height(); top += kStripHeight) {
        const int height = std::min(kStripHeight, area.height() - top);
        int left = area.width();
        int right = 0;
        for (int y = 0; y < height; ++y) {
            runs[y] = runOf(top + y);
            if (runs[y].first < runs[y].second) {
                left = std::min(left, runs[y].first);
                right = std::max(right, runs[y].second);
            }
        }
        if (left >= right) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
            const auto [first, last] = runs[y].first < runs[y].second ? runs[y] : std::pair(left, left);
            std::fill(row + left, row + first, 0);
            pick(top + y, first, last, row);
            std::fill(row + last, row + right, 0);
        }
        painter.drawImage(area.topLeft() + QPoint(left, top), strip, QRect(left, 0, right - left, height));
    }
    painter.resetTransform();
}

/// Draws an upright quad unfiltered.
void DrawStretched(QPainter& painter, const Quad& quad, const QTransform& toScreen, const QRect& clipOnScreen) {
    const QRectF exact = toScreen.mapRect(QRectF(quad.source));
    const QRect area = QRect(exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1)) & clipOnScreen;
    if (area.isEmpty()) {
        return;
    }
    const QRect& from = quad.source;
    const auto xs = NearestPixels(area.left(), area.right(), toScreen.m11(), toScreen.dx(), from.left(), from.right());
    const auto ys = NearestPixels(area.top(), area.bottom(), toScreen.m22(), toScreen.dy(), from.top(), from.bottom());
    const QImage& image = quad.raster->Image();
    BlendPicked(
        painter, area, image.format(), [&](int) { return std::pair(0, area.width()); },
        [&](int y, int, int, QRgb* to) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(ys[y]));
#pragma GCC unroll 8
            for (const int x : xs) {
                *to++ = row[x];
            }
        });
}

/// The pixels `i` from 0 to `count` for which `start + i * step` lies from `lowest` up to, but not including,
/// `highest`.
std::pair<int, int> RunWithin(qreal start, qreal step, qreal lowest, qreal highest, int count) {
    constexpr qreal kFlat = 1e-9;
    if (std::abs(step) < kFlat) {
        return start >= lowest && start < highest ? std::pair(0, count) : std::pair(0, 0);
    }
    // A falling step meets the highest bound first.
    const qreal from = ((step > 0 ? lowest : highest) - start) / step;
    const qreal to = ((step > 0 ? highest : lowest) - start) / step;
    const qreal first = step > 0 ? std::ceil(from) : std::floor(from) + 1;
    const qreal last = step > 0 ? std::ceil(to) : std::floor(to) + 1;
    return {static_cast<int>(std::clamp<qreal>(first, 0, count)), static_cast<int>(std::clamp<qreal>(last, 0, count))};
}

/// Draws a turned quad unfiltered: each screen pixel whose middle falls on the quad takes the raster's pixel there,
/// as Qt's own way would, which fetches every pixel through a general path and takes nearly twice as long.
void DrawTurned(QPainter& painter, const Quad& quad, const QTransform& toScreen, const QRect& clipOnScreen) {
    constexpr int kFraction = 16; // Raster positions are stepped in fixed point, with this many bits of fraction.
    constexpr qreal kFixedOne = 1 << kFraction;
    const QRect area = toScreen.mapRect(QRectF(quad.source)).toAlignedRect() & clipOnScreen;
    if (area.isEmpty() || !toScreen.isInvertible()) {
        return;
    }
    const QTransform back = toScreen.inverted();
    const QRectF from(quad.source);
    // The raster's position under the middle of the area's top left pixel, and its steps across and down the screen.
    const QPointF corner = back.map(QPointF(area.left() + 0.5, area.top() + 0.5));
    const QPointF across(back.m11(), back.m12());
    const QPointF down(back.m21(), back.m22());
    const QImage& image = quad.raster->Image();
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const QRect& within = quad.source;
    const auto stepX = static_cast<int>(std::lround(across.x() * kFixedOne));
    const auto stepY = static_cast<int>(std::lround(across.y() * kFixedOne));
    BlendPicked(
        painter, area, QImage::Format_ARGB32_Premultiplied,
        [&](int y) {
            const QPointF start = corner + y * down;
            const auto [firstX, lastX] = RunWithin(start.x(), across.x(), from.left(), from.right(), area.width());
            const auto [firstY, lastY] = RunWithin(start.y(), across.y(), from.top(), from.bottom(), area.width());
            return std::pair(std::max(firstX, firstY), std::min(lastX, lastY));
        },
        [&](int y, int first, int last, QRgb* row) {
            const QPointF start = corner + y * down + first * across;
            const auto startX = static_cast<int>(std::lround(start.x() * kFixedOne));
            const auto startY = static_cast<int>(std::lround(start.y() * kFixedOne));
            const int steps = last - 1 - first;
            // Along a run the position moves in a line, so it stays in the raster if both of its ends do, and then
            // needs no bounds of its own; rounding can put an end a hair outside, to be held to the raster's edge.
            const auto inside = [](int at, int lowest, int highest) {
                return at >> kFraction >= lowest && at >> kFraction <= highest;
            };
            const bool held = !inside(startX, within.left(), within.right()) ||
                              !inside(startX + steps * stepX, within.left(), within.right()) ||
                              !inside(startY, within.top(), within.bottom()) ||
                              !inside(startY + steps * stepY, within.top(), within.bottom());
            const uchar* const pixels = bits; // Apart from the captures, which the stores might be taken to change.
            const qsizetype rowBytes = stride;
            const int byX = stepX;
            const int byY = stepY;
            int atX = startX;
            int atY = startY;
            if (!held) {
                for (int i = first; i < last; ++i, atX += byX, atY += byY) {
                    row[i] = reinterpret_cast<const QRgb*>(pixels + (atY >> kFraction) * rowBytes)[atX >> kFraction];
                }
                return;
            }
            for (int i = first; i < last; ++i, atX += byX, atY += byY) {
                const int column = std::clamp(atX >> kFraction, within.left(), within.right());
                const int line = std::clamp(atY >> kFraction, within.top(), within.bottom());
                row[i] = reinterpret_cast<const QRgb*>(pixels + line * rowBytes)[column];
            }
        });
}

/// One rectangle of the clip at a time, since Qt's fast ways of drawing take no other shape.
void DrawClipped(QPainter& painter, const Quad& quad, const QTransform& toScreen, const QRegion& clip) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const bool exact = IsPixelForPixel(toScreen);
    const bool filtered = !exact && !quad.coarse;
    const QTransform toDevice = (exact ? Snapped(toScreen) : toScreen) * QTransform::fromScale(1 / ratio, 1 / ratio);
    const QRect covered = toDevice.mapRect(QRectF(quad.source)).toAlignedRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, filtered);
    for (const QRect& area : clip& covered) {
        if (filtered) {
            DrawInBands(painter, quad, toDevice, area);
            continue;
        }
        painter.setClipRect(area);
        const QRect areaOnScreen = QTransform::fromScale(ratio, ratio).mapRect(area);
        if (exact || toScreen.type() == QTransform::TxProject) {
            Draw(painter, quad, toDevice);
        } else if (toScreen.isRotating()) {
            DrawTurned(painter, quad, toScreen, areaOnScreen);
        } else {
            DrawStretched(painter, quad, toScreen, areaOnScreen);
        }
    }
}

/// Paints an item's quads with the software backend's own painter.
class SoftwareQuads : public QSGRenderNode {
public:
    explicit SoftwareQuads(QQuickWindow& window) : window(window) {}

    void Set(std::vector<Quad> newQuads) {
        quads = std::move(newQuads);
        bounds = {};
        for (const Quad& quad : quads) {
            bounds |= quad.transform.mapRect(QRectF(quad.source));
        }
        opaque = std::ranges::any_of(quads, [&](const Quad& quad) { return HidesAllBehind(quad); });
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return bounds; }

    RenderingFlags flags() const override {
        return opaque ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
    }

    void render(const RenderState* state) override {
        if (state->clipRegion()->isEmpty()) {
            return;
        }
        auto& painter = *static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);

        const qreal ratio = painter.device()->devicePixelRatio();
        const QTransform itemToScreen = matrix()->toTransform() * QTransform::fromScale(ratio, ratio);
        for (const Quad& quad : quads) {
            painter.setOpacity(inheritedOpacity() * quad.opacity);
            DrawClipped(painter, quad, quad.transform * itemToScreen, *state->clipRegion());
        }
    }

private:
    bool HidesAllBehind(const Quad& quad) const {
        constexpr int kWorthAsking = 400 * 400; // Asking paints the raster, though it may never come into view.
        return quad.source.width() * quad.source.height() >= kWorthAsking && quad.opacity == 1 &&
               !quad.transform.isRotating() && quad.transform.mapRect(QRectF(quad.source)) == bounds &&
               quad.raster->IsOpaque();
    }

    QQuickWindow& window;
    std::vector<Quad> quads;
    QRectF bounds;
    bool opaque = false;
};

/// One quad on the GPU.
class GpuQuad : public QSGTransformNode {
public:
    explicit GpuQuad(QQuickWindow& window) : window(window), image(window.createImageNode()) {
        image->setFiltering(QSGTexture::Linear);
    }

    void Set(const Quad& quad, const QTransform& itemToScreen) {
        const QTransform toScreen = quad.transform * itemToScreen;
        setMatrix(IsPixelForPixel(toScreen) ? Snapped(toScreen) * itemToScreen.inverted() : quad.transform);
        image->setTexture(quad.raster->Texture(window));
        image->setSourceRect(quad.source);
        image->setRect(quad.source);
        fade->setOpacity(quad.opacity);
        raster = quad.raster;
        if (childCount() == 0) {
            fade->appendChildNode(image);
            appendChildNode(fade);
        }
    }

private:
    QQuickWindow& window;
    RasterPtr raster;
    // The scene graph owns these two, from the first Set on.
    QSGOpacityNode* fade = new QSGOpacityNode;
    QSGImageNode* image;
};

void SetGpuQuads(QSGNode& node, const std::vector<Quad>& quads, const QQuickItem& item) {
    const qreal ratio = item.window()->effectiveDevicePixelRatio();
    const QTransform itemToScreen = item.itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    QSGNode* next = node.firstChild();
    for (const Quad& quad : quads) {
        auto* child = next ? static_cast<GpuQuad*>(next) : new GpuQuad(*item.window());
        child->Set(quad, itemToScreen);
        if (!next) {
            node.appendChildNode(child);
        }
        next = child->nextSibling();
    }
    while (next) {
        delete std::exchange(next, next->nextSibling());
    }
}

} // namespace

QuadItem::QuadItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

Quad QuadItem::Place(RasterPtr raster, QPointF corner, qreal scale) {
    const QRect all({}, raster->Size());
    return {std::move(raster), all, QTransform(1 / scale, 0, 0, 1 / scale, corner.x(), corner.y())};
}

void QuadItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void QuadItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        update();
    }
}

void QuadItem::PaintOn(QPainter& painter, const QTransform& toTarget, qreal opacity) {
    for (const Quad& quad : Quads(Stage::Current().PixelScale())) {
        PaintOn(painter, quad, toTarget, opacity);
    }
}

void QuadItem::PaintOn(QPainter& painter, const Quad& quad, const QTransform& toTarget, qreal opacity) {
    painter.setOpacity(opacity * quad.opacity);
    painter.setTransform(quad.transform * toTarget);
    painter.drawImage(quad.source.topLeft(), quad.raster->Image(), quad.source);
    painter.resetTransform();
}

QRectF QuadItem::PaintedRect() {
    QRectF painted;
    for (const Quad& quad : Quads(Stage::Current().PixelScale())) {
        painted |= quad.transform.mapRect(QRectF(quad.source));
    }
    return painted;
}

QSGNode* QuadItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    std::vector<Quad> quads = isVisible() ? Quads(Stage::Current().PixelScale()) : std::vector<Quad>();
    std::erase_if(quads, [](const Quad& quad) { return quad.source.isEmpty() || quad.opacity <= 0; });
    if (quads.empty()) {
        delete oldNode;
        return nullptr;
    }
    if (Stage::Current().IsSoftware()) {
        auto* node = oldNode ? static_cast<SoftwareQuads*>(oldNode) : new SoftwareQuads(*window());
        node->Set(std::move(quads));
        return node;
    }
    QSGNode* node = oldNode ? oldNode : new QSGNode;
    SetGpuQuads(*node, quads, *this);
    return node;
}

} // namespace varnok
