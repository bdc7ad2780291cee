/*
 * Sets a styled text in lines and paints it as filled outlines. The constructor shapes the text at
 * a fixed size, breaks it and stores glyph runs with their places in the caller's units, relative
 * to the block's corner. Paint turns these runs into paths at the wanted scale, adds the margin,
 * and lays the outline below the fill. Nothing is changed after construction, so one block can be
 * painted with different inks and scales.
 */
#include "engine/view/quick/TextBlock.h"

#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "base/Language.h"
#include "engine/view/quick/Raster.h"

namespace varnok {
namespace {

/// Every text is shaped at this size and then scaled, so that few fonts are ever loaded.
constexpr int kShapingSize = 64;

// As shares of the font's size.
constexpr qreal kLineHeight = 1.3;
// Distance from the top of a line to its baseline: a line of size 20 is 26 high, with the baseline
// at 20.4.
constexpr qreal kBaseline = 1.02;
// Height above the baseline over which the colour gradient runs.
constexpr qreal kGlyphHeight = 0.78;
constexpr qreal kOverhang = 0.1;

// The text's own size maps to kShapingSize and spans keep their proportion to it: in a text of
// size 16, a span of size 24 is shaped at 96 pixels. One factor therefore scales the whole text
// back. A pixel size below 1 would be refused by Qt.
QFont ShapingFont(const TextFont& style, qreal size) {
    QFont font(FontFamily(style.serif));
    font.setPixelSize(std::max(1, qRound(kShapingSize * size / style.size)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Formats carry sizes alone; colours are applied when painting. The width is converted to shaping
// units: 100 at font size 20 becomes 320. Without a width, lines are so long that in practice just
// the separators end them.
void BreakLines(QTextLayout& layout, const StyledText& styled, const TextFont& font, std::optional<qreal> width) {
    constexpr qreal kEndless = 1e6;
    QList<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : styled.spans) {
        if (span.size) {
            QTextCharFormat format;
            format.setFont(ShapingFont(font, *span.size));
            formats.append({span.start, span.length, format});
        }
    }
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width ? *width * kShapingSize / font.size : kEndless);
    }
    layout.endLayout();
}

/// The parts of the spans that lie on one line.
std::vector<TextSpan> SpansOn(const QTextLine& line, const StyledText& styled) {
    std::vector<TextSpan> parts;
    for (const TextSpan& span : styled.spans) {
        // A span over characters 5 to 14, on a line that starts at 8 and ends beyond 14, gives a
        // part with start 8 and length 7.
        const int start = std::max(span.start, line.textStart());
        const int end = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (start < end) {
            parts.push_back({start, end - start, span.color, span.size});
        }
    }
    return parts;
}

// Joins the glyphs of a run into one path, in shaping units. Winding fill keeps overlapping
// contours solid, where the odd-even rule would cut holes.
QPainterPath OutlineOf(const QGlyphRun& run) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return path;
}

/// Copies the letters' shape all round a circle, which takes a fraction of the time of stroking them.
void StampOutline(QPainter& painter, QSize size, const std::vector<QPainterPath>& paths, QColor color, qreal radius) {
    constexpr int kStamps = 16;
    // The letters are filled once, in the outline's colour, and that image is then drawn at steps
    // of 22.5 degrees, moved by whole pixels.
    QImage shape = BlankImage(size);
    QPainter shapePainter(&shape);
    shapePainter.setRenderHint(QPainter::Antialiasing);
    for (const QPainterPath& path : paths) {
        shapePainter.fillPath(path, color);
    }
    shapePainter.end();
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        const qreal angle = 2 * std::numbers::pi * stamp / kStamps;
        painter.drawImage(QPointF(radius * std::cos(angle), radius * std::sin(angle)).toPoint(), shape);
    }
}

} // namespace

QString FontFamily(bool serif) {
    const LanguageState language = CurrentLanguage();
    const char* region = language == LanguageState::ChineseSimplified    ? "SC"
                         : language == LanguageState::ChineseTraditional ? "TC"
                                                                         : "KR";
    return QString::asprintf("Noto %s CJK %s", serif ? "Serif" : "Sans", region);
}

TextBlock::TextBlock(const StyledText& styled, const TextFont& font, std::optional<qreal> wrapWidth,
                     Qt::Alignment alignment)
    : size(0, font.size * kLineHeight), fontSize(font.size) {
    // An empty text keeps the height of one line and has no runs.
    if (styled.text.isEmpty()) {
        return;
    }
    // QTextLayout breaks at a line separator, not at '\n'. Replacing one character by one keeps
    // the positions in the spans valid.
    QTextLayout layout(QString(styled.text).replace(u'\n', QChar::LineSeparator), ShapingFont(font, font.size));
    BreakLines(layout, styled, font, wrapWidth);

    const qreal unit = font.size / kShapingSize;
    const qreal shift = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    size = {0, 0};
    // The widest line must be known before the others can be aligned to it, hence a loop of its
    // own.
    for (int i = 0; i < layout.lineCount(); ++i) {
        size.setWidth(std::max(size.width(), layout.lineAt(i).naturalTextWidth() * unit));
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const std::vector<TextSpan> spans = SpansOn(line, styled);
        // A line that no span touches takes the font's size. Otherwise the largest span decides,
        // so a line of small spans is lower than a normal one.
        qreal largest = spans.empty() ? font.size : 0;
        for (const TextSpan& span : spans) {
            largest = std::max(largest, span.size.value_or(font.size));
        }
        // The height so far is the top of this line. Two lines of size 20 have baselines at 20.4
        // and 46.4, and end at 52.
        const qreal baseline = size.height() + largest * kBaseline;
        const qreal left = (size.width() - line.naturalTextWidth() * unit) * shift;
        for (const TextSpan& span : spans) {
            for (const QGlyphRun& glyphs : line.glyphRuns(span.start, span.length)) {
                // The lines were never positioned in the layout, so each has its baseline at its
                // own ascent; the offset moves it to the baseline computed here.
                runs.push_back({glyphs, {left, baseline - line.ascent() * unit}, baseline, span.color});
            }
        }
        size.rheight() += largest * kLineHeight;
    }
}

// One line of size 20 is 26 high and gives 20.
qreal TextBlock::TightHeight() const {
    return size.height() - fontSize * (kLineHeight - 1);
}

// In unscaled units: an outline of 2 at size 17 gives 3.7, rounded up to 4.
qreal TextBlock::Margin(const TextInk& ink) const {
    return std::ceil(ink.outline + fontSize * kOverhang);
}

QSize TextBlock::PaintedSize(const TextInk& ink, qreal scale) const {
    const qreal margins = 2 * Margin(ink);
    return WholePixels((size + QSizeF(margins, margins)) * scale);
}

QImage TextBlock::Paint(const TextInk& ink, qreal scale) const {
    const qreal unit = fontSize / kShapingSize;
    std::vector<QPainterPath> paths;
    for (const Run& run : runs) {
        // A baseline on a whole pixel keeps the feet of the letters sharp.
        const qreal baseline = (Margin(ink) + run.baseline) * scale;
        const QPointF corner = (run.offset + QPointF(Margin(ink), Margin(ink))) * scale;
        // Moves the run by what rounding adds to its baseline: one at 30.6 goes down by 0.4 to 31.
        const QTransform toImage(unit * scale, 0, 0, unit * scale, corner.x(),
                                 corner.y() + std::round(baseline) - baseline);
        paths.push_back(toImage.map(OutlineOf(run.glyphs)));
    }

    QImage image = BlankImage(PaintedSize(ink, scale));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ink.hasty) {
        StampOutline(painter, image.size(), paths, ink.outlineColor, ink.outline * scale);
    } else if (ink.outline > 0) {
        // A stroke is centred on the path, so the pen is twice as wide as the outline; the inner
        // half disappears under the fill.
        const QPen pen(ink.outlineColor, 2 * ink.outline * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const QPainterPath& path : paths) {
            painter.strokePath(path, pen);
        }
    }
    // Filling starts after the last outline is drawn, so that no outline covers a neighbouring
    // run's letters. paths[i] belongs to runs[i].
    for (size_t i = 0; i < runs.size(); ++i) {
        const qreal baseline = (Margin(ink) + runs[i].baseline) * scale;
        // Each line has the full gradient above its own baseline. Parts below it, or above the
        // glyph height, take the nearer end colour.
        QLinearGradient gradient(0, baseline - fontSize * kGlyphHeight * scale, 0, baseline);
        gradient.setStops({{0, ink.top}, {1, ink.bottom}});
        const bool flat = runs[i].color || ink.top == ink.bottom;
        painter.fillPath(paths[i], flat ? QBrush(runs[i].color.value_or(ink.top)) : QBrush(gradient));
    }
    return image;
}

} // namespace varnok
