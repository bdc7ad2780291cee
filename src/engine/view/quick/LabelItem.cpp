/*
 * Lays out a label's text, shrinks it to its box and draws it as one cached raster. Measure builds
 * the block at full size and derives the implicit size from it; Fit starts from that block, and
 * Quads paints and places the result. Changes of layout must go through Measure, while changes of
 * ink only need a redraw.
 */
#include "engine/view/quick/LabelItem.h"

#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

constexpr qreal kLeastReadableSize = 11;
constexpr qreal kLeastShrink = 0.3;
constexpr qreal kShrinkStep = 0.94;

qreal Aligned(qreal spare, int alignment) {
    if (alignment & Qt::AlignCenter) {
        return spare / 2;
    }
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? spare : 0;
}

} // namespace

LabelItem::LabelItem() {
    for (const auto changed : {&LabelItem::textChanged, &LabelItem::layoutChanged, &LabelItem::maxWidthChanged}) {
        connect(this, changed, this, &LabelItem::Measure);
    }
    connect(this, &LabelItem::inkChanged, this, &QQuickItem::update);
}

// A small font counts only if it also shrank: 20 at a shrink of 0.5 gives 10 and overflows, 10 at
// full size does not.
bool LabelItem::Overflows() const {
    const qreal shrink = Fit().shrink;
    return shrink < 1 && fontSize * shrink < kLeastReadableSize;
}

void LabelItem::Measure() {
    if (!isComponentComplete()) {
        return;
    }
    styled = rich ? StyledText::Rich(text) : StyledText::Plain(text);
    block = Set(WrapWidth());
    const qreal natural = std::ceil(block.Size().width());
    setImplicitSize(maxWidth > 0 ? std::min(natural, maxWidth) : natural, std::ceil(block.Size().height()));
    update();
}

void LabelItem::componentComplete() {
    QuadItem::componentComplete();
    Measure();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QuadItem::geometryChange(newGeometry, oldGeometry);
    // Without a set width the lines break at maxWidth, so a new width, which Measure itself can
    // cause, changes no line.
    if (wrap && widthValid() && newGeometry.width() != oldGeometry.width()) {
        Measure();
    }
}

std::optional<qreal> LabelItem::WrapWidth() const {
    const qreal limit = widthValid() ? width() : maxWidth;
    return wrap && limit > 0 ? std::optional(limit) : std::nullopt;
}

TextBlock LabelItem::Set(std::optional<qreal> wrapWidth) const {
    return {styled, {fontSize, serif, bold}, wrapWidth, Qt::Alignment(horizontalAlignment)};
}

LabelItem::Fitted LabelItem::Fit() const {
    Fitted fitted{block, 1};
    if (block.IsEmpty()) {
        return fitted;
    }
    if (const std::optional<qreal> wrapWidth = WrapWidth()) {
        // Lines break at the width divided by the shrink, to fill the box once scaled: 200 at 0.94
        // breaks at about 213. The floor is tested before each step, so the last can end at about
        // 0.29.
        while (fitted.block.TightHeight() * fitted.shrink > height() && fitted.shrink > kLeastShrink) {
            fitted.shrink *= kShrinkStep;
            fitted.block = Set(*wrapWidth / fitted.shrink);
        }
    } else {
        fitted.shrink =
            std::clamp(std::min(width() / block.Size().width(), height() / block.TightHeight()), kLeastShrink, 1.0);
    }
    return fitted;
}

std::vector<Quad> LabelItem::Quads(qreal scale) {
    if (block.IsEmpty()) {
        return {};
    }
    const Fitted fitted = Fit();
    const TextInk ink{color, bottomColor.alpha() > 0 ? bottomColor : color, outline, outlineColor, hasty};
    const qreal paintScale = scale * fitted.shrink;
    // Whatever changes the pixels must be in the key, or a stale raster is shown; vertical
    // alignment only moves it.
    const QString key =
        text + FontFamily(serif) +
        QString::asprintf("|%d%d|%g|%g|%g|%d|%x|%x|%g|%x|%d", rich, bold, fontSize, paintScale, WrapWidth().value_or(0),
                          horizontalAlignment, ink.top.rgba(), ink.bottom.rgba(), outline, outlineColor.rgba(), hasty);
    RasterPtr raster = Stage::Current().Sprites().CachedWords(
        key, fitted.block.PaintedSize(ink, paintScale),
        [block = fitted.block, ink, paintScale] { return block.Paint(ink, paintScale); });

    const QSizeF spare = size() - fitted.block.Size() * fitted.shrink;
    const qreal margin = fitted.block.Margin(ink) * fitted.shrink;
    // The raster has a margin around the block, so its corner moves out by that much. Text too
    // tall for the box is centred, spilling equally above and below.
    const QPointF corner(Aligned(spare.width(), horizontalAlignment) - margin,
                         Aligned(spare.height(), spare.height() < 0 ? Qt::AlignVCenter : verticalAlignment) - margin);
    return {Place(std::move(raster), corner, scale)};
}

} // namespace varnok
