#pragma once

#include <QGlyphRun>
#include <QImage>

#include "engine/view/quick/RichText.h"

namespace varnok {

struct TextFont {
    qreal size = 17;
    bool serif = false;
    bool bold = true;
};

/// How a text is coloured. A span's own colour takes the place of the gradient.
struct TextInk {
    QColor top;
    QColor bottom;
    qreal outline = 0;
    QColor outlineColor;
    bool hasty = false; ///< A slightly rougher outline, for a text that is painted anew many times a second.
};

/// The Noto family whose Han shapes are those of the game's language.
QString FontFamily(bool serif);

/// A text set in lines. It is kept as outlines without hinting, so it has the same shape at every scale.
class TextBlock {
public:
    TextBlock() = default;

    /// Without `wrapWidth`, lines end only where the text says so.
    TextBlock(const StyledText& styled, const TextFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment);

    bool IsEmpty() const { return runs.empty(); }
    QSizeF Size() const { return size; }

    /// Its height without the leading above the first line and below the last.
    qreal TightHeight() const;

    /// The room that Paint leaves on each side, for the outline and for overhanging strokes.
    qreal Margin(const TextInk& ink) const;
    QSize PaintedSize(const TextInk& ink, qreal scale) const;
    QImage Paint(const TextInk& ink, qreal scale) const;

private:
    struct Run {
        QGlyphRun glyphs;
        QPointF offset;
        qreal baseline;
        std::optional<QColor> color;
    };

    std::vector<Run> runs;
    QSizeF size{0, 0};
    qreal fontSize = 0;
};

} // namespace varnok
