/*
 * Shows a named sprite as at most one quad. SetSprite looks the sprite up and takes its size as
 * the implicit size; any property change merely schedules a repaint. Quads then has WholeQuad
 * build the entire picture for the current box and scale, and afterwards cuts it to the fill share
 * and mirrors it.
 */
#include "engine/view/quick/PictureItem.h"

#include <QPainter>

#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

RasterPtr Sector(const RasterPtr& whole, qreal share) {
    return std::make_shared<Raster>(whole->Size(), [whole, share] {
        constexpr int kFullTurn = 360 * 16;
        QImage image = BlankImage(whole->Size());
        const int reach = std::max(image.width(), image.height());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(whole->Image());
        // Angles count sixteenths of a degree from three o'clock, so a quarter turn starts at the
        // top and a negative span runs clockwise: a share of 0.25 spans -1440. Growing the ellipse
        // by the longer side keeps its arc outside the image, so just the straight edges cut.
        painter.drawPie(image.rect().adjusted(-reach, -reach, reach, reach), kFullTurn / 4, -qRound(share * kFullTurn));
        return image;
    });
}

} // namespace

PictureItem::PictureItem() {
    for (const auto changed : {&PictureItem::spriteChanged, &PictureItem::lookChanged, &PictureItem::fillChanged}) {
        connect(this, changed, this, &QQuickItem::update);
    }
}

void PictureItem::SetSprite(const QString& name) {
    if (Change(sprite, name)) {
        info = Stage::Current().Sprites().Find(name);
        // An unknown name leaves no info, a zero implicit size and no quads.
        setImplicitSize(info ? info->size.width() : 0, info ? info->size.height() : 0);
        Q_EMIT spriteChanged();
    }
}

std::vector<Quad> PictureItem::Quads(qreal scale) {
    if (!info || size().isEmpty() || fill <= 0) {
        return {};
    }
    Quad quad = WholeQuad(scale);
    quad.opacity = color.alphaF();
    if (fill < 1 && radial) {
        quad.raster = Sector(quad.raster, fill);
    } else if (fill < 1) {
        // Rounded up, so a tiny fill still shows one column; the transform stays, so the picture
        // is cut and not squeezed.
        quad.source.setWidth(qCeil(quad.source.width() * fill));
    }
    if (mirror) {
        // Maps x to width - x after the cut, so a mirrored fill grows from the right.
        quad.transform *= QTransform(-1, 0, 0, 1, width(), 0);
    }
    return {quad};
}

QSizeF PictureItem::DrawnSize(QSizeF box, qreal scale) const {
    switch (fillMode) {
    case Fit:
        return info->size.scaled(box, Qt::KeepAspectRatio);
    case Cover:
        return info->size.scaled(box, Qt::KeepAspectRatioByExpanding);
    case Bleed:
        // With a 100x50 sprite, scale 2 and a 120x120 box, the target grows to 200x120 and the
        // result is 240x120.
        return info->size.scaled(box.expandedTo(info->size * scale), Qt::KeepAspectRatioByExpanding);
    case Stretch:
        break;
    }
    return box;
}

Quad PictureItem::WholeQuad(qreal scale) const {
    SpriteLibrary& sprites = Stage::Current().Sprites();
    // The tint leaves out alpha, which Quads applies as opacity.
    const SpriteLook look{.tint = color.rgb(), .grey = grey};
    const QSize box = WholePixels(size() * scale);
    if (!info->border.isNull()) {
        return Place(sprites.RenderSliced(*info, box, scale, look), {}, scale);
    }
    const QSize drawn = WholePixels(DrawnSize(box, scale));
    const QPoint corner((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2);
    Quad quad = Place(sprites.Render(*info, drawn, look), QPointF(corner) / scale, scale);
    // Crops what overhangs the box: 240x120 drawn in 120x120 has its corner at -60, which keeps
    // columns 60 to 179.
    quad.source &= QRect(-corner, box);
    return quad;
}

} // namespace varnok
