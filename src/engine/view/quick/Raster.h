#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QSGTexture>

class QQuickWindow;

namespace varnok {

/// A picture in the screen's own pixels. It is painted when first needed, so what is never in view costs nothing.
class Raster {
public:
    using Paint = std::function<QImage()>;

    Raster(QSize size, Paint paint) : size(size), paint(std::move(paint)) {}

    QSize Size() const { return size; }
    const QImage& Image();
    bool IsOpaque() { return !Image().hasAlphaChannel(); }
    QSGTexture* Texture(QQuickWindow& window);

private:
    QSize size;
    Paint paint;
    QImage image;
    std::unique_ptr<QSGTexture> texture;
};

using RasterPtr = std::shared_ptr<Raster>;

/// Qt hands a shape or a filtered picture of this many rows to other threads.
constexpr int kLeastSharedHeight = 96;

QImage BlankImage(QSize size);

/// A length in whole pixels, at least one each way.
QSize WholePixels(QSizeF size);

} // namespace varnok
