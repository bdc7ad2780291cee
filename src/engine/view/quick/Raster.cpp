/*
 * Paints a raster on first demand and keeps the result, from which the texture is made once.
 */
#include "engine/view/quick/Raster.h"

#include <QQuickWindow>

namespace varnok {
namespace {

bool HasNoTransparency(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (std::ranges::any_of(row, [](QRgb pixel) { return qAlpha(pixel) != 255; })) {
            return false;
        }
    }
    return true;
}

} // namespace

const QImage& Raster::Image() {
    if (paint) {
        // Emptying the function before the call makes it run once and frees what it captured.
        image = std::exchange(paint, {})();
        if (image.hasAlphaChannel() && HasNoTransparency(image)) {
            // Fully opaque premultiplied pixels read the same without alpha, and IsOpaque goes by
            // the format.
            image.reinterpretAsFormat(QImage::Format_RGB32);
        }
    }
    return image;
}

QSGTexture* Raster::Texture(QQuickWindow& window) {
    if (!texture) {
        texture.reset(window.createTextureFromImage(Image(), QQuickWindow::TextureCanUseAtlas));
    }
    return texture.get();
}

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QSize WholePixels(QSizeF size) {
    constexpr int kLongestSide = 8192;
    // Bounds each side separately, so an oversized length loses its proportions.
    return size.toSize().expandedTo({1, 1}).boundedTo({kLongestSide, kLongestSide});
}

} // namespace varnok
