#include "engine/view/quick/Raster.h"

#include <QQuickWindow>

namespace varnok {
namespace {

enum class Cover { Empty, Partial, Opaque };

Cover CoverOf(const QImage& image, const QRect& area) {
    QRgb inAny = 0;
    QRgb inAll = ~QRgb{};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (const QRgb pixel : std::span(row + area.left(), area.width())) {
            inAny |= pixel;
            inAll &= pixel;
        }
        if (qAlpha(inAny) != 0 && qAlpha(inAll) != 255) {
            return Cover::Partial;
        }
    }
    return qAlpha(inAny) == 0 ? Cover::Empty : Cover::Opaque;
}

std::vector<Raster::Patch> FindPatches(const QImage& image) {
    constexpr int kCellSide = 24;
    std::vector<Raster::Patch> patches;
    for (int top = 0; top < image.height(); top += kCellSide) {
        Cover before = Cover::Empty;
        for (int left = 0; left < image.width(); left += kCellSide) {
            const QRect cell = QRect(left, top, kCellSide, kCellSide) & image.rect();
            const Cover cover = CoverOf(image, cell);
            if (cover != Cover::Empty && cover == before) {
                patches.back().area |= cell;
            } else if (cover != Cover::Empty) {
                patches.push_back({cell, cover == Cover::Opaque});
            }
            before = cover;
        }
    }
    return patches;
}

} // namespace

const QImage& Raster::Image() {
    if (paint) {
        image = std::exchange(paint, {})();
        if (image.hasAlphaChannel() && CoverOf(image, image.rect()) == Cover::Opaque) {
            image.reinterpretAsFormat(QImage::Format_RGB32);
        }
    }
    return image;
}

const std::vector<Raster::Patch>& Raster::Patches() {
    if (!patches) {
        patches = FindPatches(Image());
    }
    return *patches;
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
    return size.toSize().expandedTo({1, 1}).boundedTo({kLongestSide, kLongestSide});
}

} // namespace varnok
