#include "engine/view/quick/Legibility.h"

#include <cmath>

#include <QPainter>
#include <fmt/format.h>

#include "engine/view/quick/LabelItem.h"
#include "engine/view/quick/NamedNodes.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/QuadItem.h"
#include "engine/view/quick/Scroller.h"
#include "engine/view/quick/WorldPainter.h"

namespace varnok {
namespace {

/// The least caption, in canvas pixels.
constexpr qreal kLeastTextSize = 14;
/// Letters and whatever is drawn after them keep at least this far apart, in canvas pixels.
constexpr int kLeastGap = 3;
/// Fewer pixels than this within the gap are the fringes of smoothing.
constexpr int kLeastTouchingPixels = 4;
/// Two pictures that share fewer opaque pixels than this only touch at their smoothed edges.
constexpr int kLeastOverlap = 16;
/// A letter's pixel at least this opaque is seen, greyed ones too; a cover's at least this opaque hides what is under
/// it.
constexpr int kInkAlpha = 64;
constexpr int kCoverAlpha = 204;
/// A lid at least this opaque over nearly every letter hides the text; a lock's shade lets it show through, and so
/// does the lacquer of a panel, faintly, which is enough for the letters to be seen under another text on it.
constexpr int kLidAlpha = 250;
/// A cover over this share of a text's letters or more shades or hides the whole text on purpose.
constexpr double kWholeShare = 0.9;
/// Letters and the screen around them differ at least this much in luminance, as a ratio of the lighter to the
/// darker; a pale text on paper falls below it. An outlined text brings its own ground.
constexpr double kLeastContrast = 1.5;
/// A letter's pixel at least this opaque is the body of the letter rather than its smoothed edge.
constexpr int kBodyAlpha = 230;
/// Fewer samples than this of the letters or of their ground leave the contrast unknown.
constexpr size_t kLeastSamples = 12;
/// Something at least this opaque over the whole screen is a veil: what lies under it is not there to be read.
constexpr qreal kVeilOpacity = 0.5;
constexpr qreal kFaintOpacity = 0.05;

/// An item that paints, or one quad of a world, in the order of drawing.
struct Painting {
    QQuickItem* item = nullptr;
    /// Of a world's quads, the one that it is.
    std::optional<size_t> quad;
    /// What it reads, if it is a text, and the height of its letters in its item's units.
    QString text;
    qreal textSize = 0;
    QTransform toCanvas;
    qreal opacity = 1;
    /// On the canvas.
    QRectF bounds;
    /// What the boxes that clip it leave of the canvas, and the nearest of them.
    QRectF clip;
    const QQuickItem* clipper = nullptr;
    /// It scrolls in a list, whose edges cut what is half scrolled in.
    bool inList = false;
    /// The child of the canvas that holds it. A popup or a toast may lie over another layer's texts, and will go.
    const QQuickItem* layer = nullptr;
    /// It stays over the scene's texts, as the chat's bars do, and so must keep off them as if it were in their layer.
    bool liesOverScene = false;
    /// The row of an item's grade stars that it belongs to (`showsGrade`), a sign of the scenery that it is part of
    /// (`showsSign`), the guide's hand and caption (`keepsOffSigns`), and the skill bar of a battle (`showsSkills`). Of
    /// a world's quads, one of the scenery, on which the bar lies.
    const QQuickItem* stars = nullptr;
    bool sign = false;
    bool keepsOffSigns = false;
    const QQuickItem* skillBar = nullptr;
    bool scenery = false;
    /// It is the padlock of a lock (`showsLock`).
    bool padlock = false;
    /// The counter of the coin bar that it belongs to (`counts`).
    const QQuickItem* counter = nullptr;
    /// It is meant to lie across the edge of another picture, as a badge on a button does.
    bool liesOverPictures = false;
    /// The guide's hand or its caption, which nothing may cover (`liesOverChat`), and the item that lifts it.
    const QQuickItem* guide = nullptr;
    /// It is a building's drawing (`showsBuilding`), or of a world's quads, a badge that a figure wears, which keeps
    /// off it.
    bool building = false;
    bool badge = false;
    /// It is a card, which keeps inside the panel that holds it (`liesWithin`), and that panel: the nearest of the
    /// things that paint and hold it.
    bool liesWithin = false;
    const QQuickItem* holder = nullptr;
};

QColor RectangleColor(const QQuickItem& item) {
    return item.property("color").value<QColor>();
}

bool Paints(const QQuickItem& item) {
    return qobject_cast<const QuadItem*>(&item) ||
           (item.inherits("QQuickRectangle") && RectangleColor(item).alpha() > 0);
}

QRectF PaintedBounds(QQuickItem& item, const QTransform& toCanvas) {
    auto* quads = qobject_cast<QuadItem*>(&item);
    return toCanvas.mapRect(quads ? quads->PaintedRect() : QRectF({}, item.size()));
}

/// What must be kept clear of pictures that lie on it, and the guide that must keep off signs.
void MarkKeptClear(const QQuickItem& item, const Painting& frame, Painting& painting) {
    painting.stars = item.property("showsGrade").toBool() ? &item : frame.stars;
    painting.sign = frame.sign || item.property("showsSign").toBool();
    painting.keepsOffSigns = frame.keepsOffSigns || item.property("keepsOffSigns").toBool();
    painting.skillBar = item.property("showsSkills").toBool() ? &item : frame.skillBar;
}

/// What is drawn, and the close buttons among it, whatever lies over them.
struct Seen {
    std::vector<Painting> paintings;
    std::vector<const QQuickItem*> closers;
};

void Collect(QQuickItem& canvas, const QQuickItem& parent, const Painting& frame, Seen& seen) {
    std::vector<Painting>& paintings = seen.paintings;
    for (QQuickItem* child : InDrawingOrder(parent)) {
        if (!child->isVisible() || frame.opacity * child->opacity() < kFaintOpacity ||
            child->property("passesOverTexts").toBool()) {
            continue;
        }
        if (child->property("closes").toBool()) {
            seen.closers.push_back(child);
        }
        Painting painting = frame;
        painting.item = child;
        painting.liesWithin = child->property("liesWithin").toBool();
        painting.guide = child->property("liesOverChat").toBool() ? child : frame.guide;
        painting.liesOverPictures = frame.liesOverPictures || child->property("liesOverPictures").toBool();
        painting.counter = child->property("counts").toBool() ? child : frame.counter;
        painting.padlock = frame.padlock || child->property("showsLock").toBool();
        painting.building = frame.building || child->property("showsBuilding").toBool();
        MarkKeptClear(*child, frame, painting);
        painting.opacity *= child->opacity();
        painting.toCanvas = child->itemTransform(&canvas, nullptr);
        painting.bounds = PaintedBounds(*child, painting.toCanvas);
        if (const auto* world = dynamic_cast<const WorldPainter*>(child)) {
            const std::vector<Quad>& quads = world->ShownQuads();
            for (size_t index = 0; index < quads.size(); ++index) {
                Painting part = painting;
                part.quad = index;
                part.bounds = painting.toCanvas.mapRect(quads[index].transform.mapRect(QRectF(quads[index].source)));
                paintings.push_back(part);
            }
            const size_t firstQuad = paintings.size() - quads.size();
            for (const WorldPainter::ShownText& text : world->ShownTexts()) {
                Painting& part = paintings[firstQuad + text.quad];
                part.text = text.text;
                part.textSize = text.size;
            }
            for (const size_t badge : world->ShownBadges()) {
                paintings[firstQuad + badge].badge = true;
            }
            for (const size_t piece : world->ShownScenery()) {
                paintings[firstQuad + piece].scenery = true;
            }
        } else if (Paints(*child)) {
            if (const auto* label = qobject_cast<const LabelItem*>(child)) {
                painting.text = label->ShownText();
                painting.textSize = label->ShownSize();
            }
            paintings.push_back(painting);
            painting.text.clear();
        }
        if (child->clip()) {
            painting.clip &= painting.toCanvas.mapRect(QRectF({}, child->size()));
            painting.clipper = child;
        }
        painting.inList = painting.inList || child->inherits(Scroller::kClassName);
        painting.holder = Paints(*child) ? child : frame.holder;
        painting.layer = &parent == &canvas ? child : frame.layer;
        painting.liesOverScene = frame.liesOverScene || child->property("liesOverScene").toBool();

        Collect(canvas, *child, painting, seen);
    }
}

/// Its pixels over an area of the canvas, cut by the boxes that clip it unless `whole`.
QImage Draw(const Painting& painting, const QRect& area, bool whole) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!whole) {
        painter.setClipRect(painting.clip.translated(-area.topLeft()));
    }
    const QTransform toImage = painting.toCanvas * QTransform::fromTranslate(-area.left(), -area.top());
    if (painting.quad) {
        const auto& world = *dynamic_cast<const WorldPainter*>(painting.item);
        QuadItem::PaintOn(painter, world.ShownQuads()[*painting.quad], toImage, painting.opacity);
    } else if (auto* quads = qobject_cast<QuadItem*>(painting.item)) {
        quads->PaintOn(painter, toImage, painting.opacity);
    } else {
        painter.setOpacity(painting.opacity);
        painter.setTransform(toImage);
        painter.fillRect(QRectF({}, painting.item->size()), RectangleColor(*painting.item));
    }
    return image;
}

int AlphaAt(const QImage& image, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

/// How many pixels of the one, at least `least` opaque, the other hides.
int HiddenPixels(const QImage& under, int least, const QImage& over) {
    int hidden = 0;
    for (int y = 0; y < under.height(); ++y) {
        for (int x = 0; x < under.width(); ++x) {
            hidden += AlphaAt(under, x, y) >= least && AlphaAt(over, x, y) >= kCoverAlpha ? 1 : 0;
        }
    }
    return hidden;
}

/// The pixels within the gap of a text's letters.
class Surroundings {
public:
    explicit Surroundings(const QImage& letters) : width(letters.width()), height(letters.height()) {
        std::vector<bool> rows(near.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (AlphaAt(letters, x, y) >= kInkAlpha) {
                    ink |= QRect(x, y, 1, 1);
                    letter[y * width + x] = true;
                    ++letterCount;
                    for (int across = std::max(0, x - kLeastGap); across <= std::min(width - 1, x + kLeastGap);) {
                        rows[y * width + across++] = true;
                    }
                }
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (rows[y * width + x]) {
                    for (int down = std::max(0, y - kLeastGap); down <= std::min(height - 1, y + kLeastGap);) {
                        near[down++ * width + x] = true;
                    }
                }
            }
        }
    }

    /// Whether the cover hides or touches a part of the letters, but not nearly all of them, which would be a shade.
    bool IsSpoiltBy(const QImage& cover) const {
        int touching = 0;
        int hidden = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool covers = AlphaAt(cover, x, y) >= kCoverAlpha;
                touching += covers && near[y * width + x] ? 1 : 0;
                hidden += covers && letter[y * width + x] ? 1 : 0;
            }
        }
        return touching >= kLeastTouchingPixels && hidden < kWholeShare * letterCount;
    }

    /// Whether the cover hides nearly all the letters, rather than shade them.
    bool IsHiddenBy(const QImage& cover) const {
        int hidden = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                hidden += letter[y * width + x] && AlphaAt(cover, x, y) >= kLidAlpha ? 1 : 0;
            }
        }
        return hidden >= kWholeShare * letterCount;
    }

    /// Where the letters are, in the image.
    QRect ink;

private:
    int width;
    int height;
    std::vector<bool> near = std::vector<bool>(static_cast<size_t>(width * height));
    std::vector<bool> letter = std::vector<bool>(near.size());
    int letterCount = 0;
};

/// The last painting that veils the whole screen, or the first painting.
size_t LastVeil(const std::vector<Painting>& paintings, const QRectF& screen) {
    size_t veil = 0;
    for (size_t index = 0; index < paintings.size(); ++index) {
        const Painting& painting = paintings[index];
        const bool isQuads = qobject_cast<const QuadItem*>(painting.item);
        const qreal opacity = painting.opacity * (isQuads ? 1 : RectangleColor(*painting.item).alphaF());
        if (opacity >= kVeilOpacity && painting.bounds.adjusted(-1, -1, 1, 1).contains(screen) &&
            painting.text.isEmpty()) {
            veil = index;
        }
    }
    return veil;
}

/// The relative luminance of a colour, in the way that the usual contrast ratio reckons it.
double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// How far the letters stand out from what is drawn under them just around them: the ratio of the lighter luminance
/// to the darker. What lies over the text is the business of the covers' check. `letters` is the text alone over
/// `area`.
std::optional<double> Contrast(const std::vector<Painting>& paintings, size_t index, const QImage& letters,
                               const QRect& area) {
    constexpr int kRingDistance = 2;
    QImage ground(area.size(), QImage::Format_ARGB32_Premultiplied);
    ground.fill(Qt::black);
    {
        QPainter painter(&ground);
        for (size_t below = 0; below < index; ++below) {
            if (paintings[below].bounds.intersects(area)) {
                painter.drawImage(0, 0, Draw(paintings[below], area, false));
            }
        }
    }
    std::vector<double> body;
    std::vector<double> around;
    const auto isClear = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < letters.width() && y < letters.height() && AlphaAt(letters, x, y) == 0;
    };
    for (int y = 0; y < letters.height(); ++y) {
        for (int x = 0; x < letters.width(); ++x) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(letters.constScanLine(y))[x];
            if (qAlpha(pixel) < kBodyAlpha) {
                continue;
            }
            body.push_back(Luminance(qUnpremultiply(pixel)));
            for (const auto& [across, down] :
                 {std::pair{kRingDistance, 0}, {-kRingDistance, 0}, {0, kRingDistance}, {0, -kRingDistance}}) {
                if (isClear(x + across, y + down)) {
                    around.push_back(Luminance(ground.pixel(x + across, y + down)));
                }
            }
        }
    }
    if (body.size() < kLeastSamples || around.size() < kLeastSamples) {
        return std::nullopt;
    }
    const double one = Median(body);
    const double other = Median(around);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// Whether it brings its own ground; the world's texts always have an ink edge.
bool IsOutlined(const Painting& text) {
    return text.quad || text.item->property("outline").toReal() > 0;
}

std::string Where(const Painting& painting) {
    const std::string path = Describe(*painting.item);
    return path.empty() ? "the world" : path;
}

std::string Name(const Painting& text) {
    return fmt::format("\"{}\" ({})", text.text.simplified().toStdString(), Where(text));
}

void Examine(const std::vector<Painting>& paintings, size_t index, const QRectF& screen,
             std::vector<std::string>& faults) {
    const Painting& text = paintings[index];
    const qreal size = text.textSize * std::sqrt(std::abs(text.toCanvas.determinant()));
    if (size < kLeastTextSize - 0.5) {
        faults.push_back(fmt::format("{} is {:.0f} px high, below {:.0f}", Name(text), size, kLeastTextSize));
    }

    const QRect area = text.bounds.toAlignedRect().adjusted(-kLeastGap, -kLeastGap, kLeastGap, kLeastGap);
    if (area.isEmpty()) {
        return;
    }
    const QImage drawn = Draw(text, area, false);
    const Surroundings letters(drawn);
    if (letters.ink.isEmpty()) {
        return;
    }
    if (!IsOutlined(text)) {
        if (const std::optional<double> contrast = Contrast(paintings, index, drawn, area);
            contrast && *contrast < kLeastContrast) {
            faults.push_back(fmt::format("{} hardly stands out from its ground (contrast {:.2f}, below {:.1f})",
                                         Name(text), *contrast, kLeastContrast));
        }
    }
    // A list cuts its rows at its edges as they scroll.
    if (!text.inList) {
        const QRectF ink = QRectF(Surroundings(Draw(text, area, true)).ink).translated(area.topLeft());
        const auto isInside = [&](const QRectF& room) { return room.adjusted(-1, -1, 1, 1).contains(ink); };
        if (!isInside(text.clip & screen)) {
            faults.push_back(
                fmt::format("{} is cut off by {}", Name(text),
                            text.clipper && !isInside(text.clip) ? Describe(*text.clipper) : "the edge of the screen"));
        }
    }

    for (size_t above = index + 1; above < paintings.size(); ++above) {
        const Painting& cover = paintings[above];
        const bool isText = !cover.text.trimmed().isEmpty();
        // The world's texts, numbers that rise and fade, may pass under what stays over the scene.
        const bool isLasting = cover.liesOverScene && !text.quad;
        if ((cover.layer != text.layer && !isLasting) || !cover.bounds.intersects(area)) {
            continue;
        }
        const QImage pixels = Draw(cover, area, false);
        // A lid over the whole text, such as a lock's shade or a countdown over a button, is meant to be there. What
        // lies on a lid that hides the text, or on a dimmer's shade over part of a screen, does not touch the text.
        if (!isText && cover.bounds.contains(letters.ink.translated(area.topLeft()))) {
            const bool isShade = !qobject_cast<const QuadItem*>(cover.item) &&
                                 cover.opacity * RectangleColor(*cover.item).alphaF() >= kVeilOpacity;
            if (isShade || letters.IsHiddenBy(pixels)) {
                break;
            }
            continue;
        }
        if (letters.IsSpoiltBy(pixels)) {
            faults.push_back(fmt::format("{} is {} by {}", Name(text), isText ? "run into" : "covered",
                                         isText ? Name(cover) : Where(cover)));
        }
    }
}

/// The guide's hand and its caption stand over every bar and sign, of whatever layer.
void ExamineGuide(const std::vector<Painting>& paintings, size_t index, std::vector<std::string>& faults) {
    const Painting& hand = paintings[index];
    const QRect area = hand.bounds.toAlignedRect();
    if (area.isEmpty()) {
        return;
    }
    const QImage drawn = Draw(hand, area, false);
    for (size_t above = index + 1; above < paintings.size(); ++above) {
        const Painting& cover = paintings[above];
        // A popup or a toast may lie over the scene's hand, but no bar.
        if (cover.guide == hand.guide || (cover.layer != hand.layer && !cover.liesOverScene) ||
            !cover.bounds.intersects(area)) {
            continue;
        }
        if (HiddenPixels(drawn, kInkAlpha, Draw(cover, area, false)) >= kLeastTouchingPixels) {
            faults.push_back(fmt::format("the guide's hand ({}) is covered by {}", Describe(*hand.item), Where(cover)));
            return;
        }
    }
}

/// A dimmer's shade over the whole of what is under it puts that out of play.
bool IsShadeOver(const Painting& between, const Painting& under) {
    return !qobject_cast<const QuadItem*>(between.item) && between.bounds.contains(under.bounds) &&
           between.opacity * RectangleColor(*between.item).alphaF() >= kVeilOpacity;
}

/// Whether something between the two, in the order of drawing, shades the lower one out.
bool IsShadedBetween(const std::vector<Painting>& paintings, size_t below, size_t above) {
    return std::any_of(paintings.begin() + static_cast<std::ptrdiff_t>(below) + 1,
                       paintings.begin() + static_cast<std::ptrdiff_t>(above),
                       [&](const Painting& between) { return IsShadeOver(between, paintings[below]); });
}

/// A fault that repeats, as one of every cell of a grid does, is told once.
void AddOnce(std::vector<std::string>& faults, std::string fault) {
    if (std::ranges::find(faults, fault) == faults.end()) {
        faults.push_back(std::move(fault));
    }
}

/// How many pixels that the one shows, at least `least` opaque, lie under or over the other's, where both are drawn.
int SharedPixels(const Painting& one, int least, const Painting& other) {
    const QRect area = (one.bounds & other.bounds).toAlignedRect();
    return area.isEmpty() ? 0 : HiddenPixels(Draw(one, area, false), least, Draw(other, area, false));
}

/// Anything that lies on an item's grade stars, such as a badge over the last one, makes the grade read lower than it
/// is. A lid over the whole row, such as a lock's shade, hides the grade on purpose.
void ExamineStars(const QQuickItem& canvas, const std::vector<Painting>& paintings, size_t first,
                  std::vector<std::string>& faults) {
    for (size_t below = first; below < paintings.size(); ++below) {
        const Painting& star = paintings[below];
        if (!star.stars || star.quad) {
            continue;
        }
        const QRectF row = star.stars->mapRectToItem(&canvas, QRectF({}, star.stars->size()));
        for (size_t above = below + 1; above < paintings.size(); ++above) {
            const Painting& over = paintings[above];
            if (over.stars == star.stars || over.layer != star.layer || !over.bounds.intersects(star.bounds) ||
                over.bounds.adjusted(-1, -1, 1, 1).contains(row)) {
                continue;
            }
            if (SharedPixels(star, kCoverAlpha, over) >= kLeastOverlap && !IsShadedBetween(paintings, below, above)) {
                AddOnce(faults, fmt::format("{} lies on the stars of {}", Where(over), Describe(*star.stars)));
            }
        }
    }
}

/// The guide's hand, or its caption by what it reads: lifted into the guide's layer, they have lost their paths.
std::string GuideName(const std::vector<Painting>& paintings, const Painting& guide) {
    const auto text = std::ranges::find_if(paintings, [&](const Painting& painting) {
        return guide.guide && painting.guide == guide.guide && !painting.text.trimmed().isEmpty();
    });
    return text == paintings.end() ? "hand" : fmt::format("caption \"{}\"", text->text.simplified().toStdString());
}

/// What others must keep off, whichever of the two is drawn first: a sign, whose word the guide would hide, and
/// the skill bar, where a figure seen through an empty button, or half hidden under a full one, muddles both.
struct KeptOff {
    std::function<bool(const Painting&)> isKept;
    std::function<bool(const Painting&)> mustKeepOff;
    std::function<std::string(const Painting& intruder, const Painting& kept)> fault;
};

void ExamineKeptOff(const std::vector<Painting>& paintings, size_t first, const KeptOff& kind,
                    std::vector<std::string>& faults) {
    for (size_t one = first; one < paintings.size(); ++one) {
        const Painting& kept = paintings[one];
        if (!kind.isKept(kept) || kept.quad) {
            continue;
        }
        for (size_t other = first; other < paintings.size(); ++other) {
            const Painting& intruder = paintings[other];
            if (!kind.mustKeepOff(intruder) || !intruder.bounds.intersects(kept.bounds)) {
                continue;
            }
            if (SharedPixels(kept, kInkAlpha, intruder) >= kLeastOverlap &&
                !IsShadedBetween(paintings, std::min(one, other), std::max(one, other))) {
                AddOnce(faults, kind.fault(intruder, kept));
            }
        }
    }
}

/// The grade's stars, the signs and the skill bar, each of which the pictures around it must leave clear.
void ExamineKeptClear(const QQuickItem& canvas, const std::vector<Painting>& paintings, size_t first,
                      std::vector<std::string>& faults) {
    ExamineStars(canvas, paintings, first, faults);
    ExamineKeptOff(paintings, first,
                   {.isKept = [](const Painting& painting) { return painting.sign && !painting.keepsOffSigns; },
                    .mustKeepOff = [](const Painting& painting) { return painting.keepsOffSigns && !painting.quad; },
                    .fault =
                        [&](const Painting& guide, const Painting& sign) {
                            return fmt::format("the guide's {} lies on the sign {}", GuideName(paintings, guide),
                                               Where(sign));
                        }},
                   faults);
    // The scenery lies under the bar, and the numbers that rise and fade may pass.
    ExamineKeptOff(
        paintings, first,
        {.isKept = [](const Painting& painting) { return painting.skillBar != nullptr; },
         .mustKeepOff =
             [](const Painting& painting) { return painting.quad && !painting.scenery && painting.text.isEmpty(); },
         .fault =
             [](const Painting& picture, const Painting& bar) {
                 return fmt::format("a picture of {} lies on the skill bar {}", Where(picture),
                                    Describe(*bar.skillBar));
             }},
        faults);
}

/// A padlock that lies across the edge of an icon, such as a star, spoils both; so does anything that lies across a
/// counter of the coin bar, such as a tab. A picture on its parent, or inside another picture's box, lies on it as on
/// its ground, and one that covers another whole is a lid.
void ExaminePictures(const std::vector<Painting>& paintings, size_t first, std::vector<std::string>& faults) {
    constexpr qreal kIconSize = 64;
    const auto isPicture = [](const Painting& painting) {
        return !painting.quad && !painting.liesOverPictures && qobject_cast<const QuadItem*>(painting.item);
    };
    const auto isIcon = [&](const Painting& painting) {
        return painting.text.isEmpty() && painting.bounds.width() <= kIconSize && painting.bounds.height() <= kIconSize;
    };
    for (size_t below = first; below < paintings.size(); ++below) {
        const Painting& under = paintings[below];
        if (!isPicture(under)) {
            continue;
        }
        for (size_t above = below + 1; above < paintings.size(); ++above) {
            const Painting& over = paintings[above];
            const QRectF both = under.bounds & over.bounds;
            const bool isCounted = (under.counter != nullptr) != (over.counter != nullptr);
            if (!isPicture(over) || over.layer != under.layer || both.isEmpty() ||
                !((isIcon(under) && isIcon(over) && (under.padlock || over.padlock)) || isCounted) ||
                under.item->isAncestorOf(over.item) || under.bounds.adjusted(-1, -1, 1, 1).contains(over.bounds) ||
                over.bounds.adjusted(-1, -1, 1, 1).contains(under.bounds)) {
                continue;
            }
            const QRect area = both.toAlignedRect();
            const int overlap = HiddenPixels(Draw(under, area, false), kCoverAlpha, Draw(over, area, false));
            if (overlap >= kLeastOverlap && !IsShadedBetween(paintings, below, above)) {
                faults.push_back(fmt::format("{} lies across {}", Where(over), Where(under)));
            }
        }
    }
}

/// A badge that a figure wears, such as his title, would read as the sign of a building that it lay on.
void ExamineBadgeOnBuildings(const std::vector<Painting>& paintings, size_t first, size_t one,
                             std::vector<std::string>& faults) {
    const Painting& badge = paintings[one];
    for (size_t other = first; other < paintings.size(); ++other) {
        const Painting& building = paintings[other];
        const QRectF both = badge.bounds & building.bounds;
        if (!building.building || building.layer != badge.layer || both.isEmpty()) {
            continue;
        }
        const QRect area = both.toAlignedRect();
        const int overlap = HiddenPixels(Draw(building, area, false), kCoverAlpha, Draw(badge, area, false));
        if (overlap >= kLeastOverlap && !IsShadedBetween(paintings, std::min(one, other), std::max(one, other))) {
            faults.push_back(fmt::format("a figure's badge ({}) lies on the building {} ({})", Where(badge),
                                         building.item->property("sprite").toString().toStdString(), Where(building)));
        }
    }
}

/// A badge reads as a text does, and keeps as clear of the interface over the world: of its bars and buttons, and of
/// the chat's bars, which stay over the scene. A popup may lie over it.
void ExamineBadgeUnderInterface(const std::vector<Painting>& paintings, size_t one, std::vector<std::string>& faults) {
    const Painting& badge = paintings[one];
    const QRect area = badge.bounds.toAlignedRect().adjusted(-kLeastGap, -kLeastGap, kLeastGap, kLeastGap);
    const Surroundings drawn(Draw(badge, area, false));
    if (drawn.ink.isEmpty()) {
        return;
    }
    for (size_t above = one + 1; above < paintings.size(); ++above) {
        const Painting& cover = paintings[above];
        if (cover.quad || (cover.layer != badge.layer && !cover.liesOverScene) || !cover.bounds.intersects(area) ||
            IsShadedBetween(paintings, one, above)) {
            continue;
        }
        if (drawn.IsSpoiltBy(Draw(cover, area, false))) {
            AddOnce(faults, fmt::format("a figure's badge ({}) runs into {}", Where(badge), Where(cover)));
        }
    }
}

void ExamineBadges(const std::vector<Painting>& paintings, size_t first, std::vector<std::string>& faults) {
    for (size_t one = first; one < paintings.size(); ++one) {
        if (paintings[one].badge) {
            ExamineBadgeOnBuildings(paintings, first, one, faults);
            ExamineBadgeUnderInterface(paintings, one, faults);
        }
    }
}

/// Whether two close buttons stand in one column less than a button's height apart, or overlap there, rather than one
/// in the very place of the other, which hides it.
bool IsStacked(const QRectF& upper, const QRectF& lower) {
    const qreal width = std::min(upper.width(), lower.width());
    const qreal height = std::min(upper.height(), lower.height());
    const qreal shared = std::min(upper.right(), lower.right()) - std::max(upper.left(), lower.left());
    const qreal gap = std::max(upper.top(), lower.top()) - std::min(upper.bottom(), lower.bottom());
    const QPointF apart = upper.center() - lower.center();
    const bool inPlace = std::abs(apart.x()) < width / 4 && std::abs(apart.y()) < height / 4;
    return shared >= width / 2 && gap < height && !inPlace;
}

/// Two close buttons in one row, less than a button's width apart, leave the player to guess which one closes what,
/// even when a popup dims one of them; so do two one above the other, less than a button's height apart, or one that
/// peeks out from under the other.
void ExamineClosers(const QQuickItem& canvas, const std::vector<const QQuickItem*>& closers,
                    std::vector<std::string>& faults) {
    const auto bounds = [&](const QQuickItem& item) { return item.mapRectToItem(&canvas, QRectF({}, item.size())); };
    for (size_t one = 0; one < closers.size(); ++one) {
        for (size_t other = one + 1; other < closers.size(); ++other) {
            const QRectF left = bounds(*closers[one]);
            const QRectF right = bounds(*closers[other]);
            const qreal shared = std::min(left.bottom(), right.bottom()) - std::max(left.top(), right.top());
            const bool inOneRow = shared >= std::min(left.height(), right.height()) / 2;
            const qreal gap = std::max(left.left(), right.left()) - std::min(left.right(), right.right());
            // One in the place of the other is hidden by the screen that it belongs to.
            if (inOneRow && gap >= 0 && gap < std::min(left.width(), right.width())) {
                faults.push_back(fmt::format("two close buttons stand side by side: {} and {}", Describe(*closers[one]),
                                             Describe(*closers[other])));
            } else if (IsStacked(left, right)) {
                faults.push_back(fmt::format("two close buttons stand one above the other: {} and {}",
                                             Describe(*closers[one]), Describe(*closers[other])));
            }
        }
    }
}

/// A card that reaches into the frame of the panel that holds it, or past it, reads as cut off. Rows of a list are cut
/// by its edges as they scroll.
void ExamineCards(const std::vector<Painting>& paintings, size_t first, std::vector<std::string>& faults) {
    // About the width of a panel's double line.
    constexpr qreal kLeastInset = 4;
    for (size_t index = first; index < paintings.size(); ++index) {
        const Painting& card = paintings[index];
        if (!card.liesWithin || card.inList || card.holder == nullptr) {
            continue;
        }
        const auto holder = std::ranges::find(paintings, card.holder, &Painting::item);
        if (holder == paintings.end() ||
            holder->bounds.adjusted(kLeastInset, kLeastInset, -kLeastInset, -kLeastInset).contains(card.bounds)) {
            continue;
        }
        faults.push_back(
            fmt::format("a card ({}) is cut by the panel that holds it ({})", Where(card), Where(*holder)));
    }
}

} // namespace

std::vector<std::string> FindIllegibleTexts(QQuickItem& canvas, const QRectF& screen) {
    Seen seen;
    Collect(canvas, canvas, {.clip = screen}, seen);
    const std::vector<Painting>& paintings = seen.paintings;
    std::vector<std::string> faults;
    ExamineClosers(canvas, seen.closers, faults);
    ExamineCards(paintings, LastVeil(paintings, screen), faults);
    ExaminePictures(paintings, LastVeil(paintings, screen), faults);
    ExamineBadges(paintings, LastVeil(paintings, screen), faults);
    ExamineKeptClear(canvas, paintings, LastVeil(paintings, screen), faults);
    for (size_t index = LastVeil(paintings, screen); index < paintings.size(); ++index) {
        if (!paintings[index].text.trimmed().isEmpty()) {
            Examine(paintings, index, screen, faults);
        }
        if (paintings[index].guide && !paintings[index].quad) {
            ExamineGuide(paintings, index, faults);
        }
    }
    return faults;
}

} // namespace varnok
