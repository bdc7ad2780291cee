/*
 * Turns the SVG drawings listed in sprites.json into rasters of a requested size, and keeps them
 * in two bounded caches, one for pictures and one for words. A request builds a key from the file,
 * the look and, for a nine-slice, the scale; the cache adds the size, and a miss wraps the paint
 * function in a new Raster. Derived pictures start from other cached ones: a recoloured sprite
 * from the plain one, a nine-slice from a whole drawing at its edges' scale.
 */
#include "engine/view/quick/SpriteLibrary.h"

#include <QFile>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/view/quick/Conversions.h"

namespace varnok {
namespace {

/// On a screen of the canvas's size: room for a battle with its map at both zooms, in 48 MB.
constexpr qsizetype kCachedPixels = 12'000'000;
/// Room for the texts of several screens, in 12 MB.
constexpr qsizetype kCachedWordPixels = 3'000'000;

QMarginsF ReadBorder(const Json* border) {
    if (!border) {
        return {};
    }
    // A single number stands for all four sides; an array gives left, top, right and bottom, the
    // order of QMarginsF.
    const auto side = [&](size_t index) { return (border->IsArray() ? (*border)[index] : *border).AsDouble(); };
    return {side(0), side(1), side(2), side(3)};
}

SpriteInfo ReadSprite(const Json& row, const std::filesystem::path& artFolder) {
    SpriteInfo sprite;
    sprite.file = ToQt((artFolder / row["file"].AsString()).string());
    sprite.size = {row["width"].AsDouble(), row["height"].AsDouble()};
    // The centre holds unless the row names a pivot: a drawing of 40 by 20 gets (20, 10).
    sprite.pivot = QRectF({}, sprite.size).center();
    if (const Json* pivot = row.Find("pivot")) {
        sprite.pivot = {pivot->Elements().at(0).AsDouble(), pivot->Elements().at(1).AsDouble()};
    }
    sprite.border = ReadBorder(row.Find("border"));
    return sprite;
}

QImage Recolour(const QImage& plain, const SpriteLook& look) {
    QImage image = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One span can cover the whole image because rows of 32-bit pixels have no padding between
    // them.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
        const int alpha = qAlpha(pixel);
        if (look.silhouette || look.grey) {
            // Colours are premultiplied, so a value equal to alpha is white at that coverage,
            // which the tint then colours. A silhouette wins over grey when both are set.
            const int value = look.silhouette ? alpha : qGray(pixel);
            pixel = qRgba(value, value, value, alpha);
        }
        // A tint channel of 255 leaves its channel as it is, and 0 removes it. The tint's own
        // alpha plays no part.
        pixel = qRgba(qRed(pixel) * qRed(look.tint) / 255, qGreen(pixel) * qGreen(look.tint) / 255,
                      qBlue(pixel) * qBlue(look.tint) / 255, alpha);
    }
    return image;
}

/// The scale of a nine-slice along one axis: its edges give way where they would not fit.
qreal SliceScale(qreal edges, qreal drawnLength, int length, qreal scale) {
    // Without edges the whole length is simply stretched: 50 drawn to 100 gives 2. With edges of
    // 40 in a length of 20, a scale of 1 drops to 0.5.
    return edges == 0 ? length / drawnLength : std::min(scale, length / edges);
}

QImage StretchSlices(const QImage& source, QMargins edges, QSize size) {
    const auto cuts = [](int before, int after, int length) {
        // The four cuts bound three bands: edges of 10 and 10 in 100 give 0, 10, 90, 100. Where
        // edges overlap, as 60 and 60 in 100, the maximum gives 0, 60, 60, 100, so the middle is
        // empty and not negative.
        return std::array{0, before, std::max(before, length - after), length};
    };
    const auto fromX = cuts(edges.left(), edges.right(), source.width());
    const auto fromY = cuts(edges.top(), edges.bottom(), source.height());
    const auto toX = cuts(edges.left(), edges.right(), size.width());
    const auto toY = cuts(edges.top(), edges.bottom(), size.height());

    QImage image = BlankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const QRect from(fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]);
            const QRect to(toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]);
            if (!from.isEmpty() && !to.isEmpty()) {
                painter.drawImage(to, source, from);
            }
        }
    }
    return image;
}

/// Qt shares every tall shape out among its pool of threads, which for a drawing of many shapes costs several times the
/// work itself. It does not when it is called from one of them.
void RunOnPool(const std::function<void()>& work) {
    // The caller waits here until the work is done, which keeps the references captured by the
    // task valid.
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

// White with grey set ends in "|ffffffff|10". A new field in SpriteLook must be added here too, or
// different looks would share one raster.
QString KeyOf(const SpriteInfo& sprite, const SpriteLook& look) {
    return sprite.file + QString::asprintf("|%x|%d%d", look.tint, look.grey, look.silhouette);
}

} // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& artFolder) : cache(kCachedPixels), words(kCachedWordPixels) {
    const Json table = Json::Parse(ReadFile(artFolder / "sprites.json"));
    for (const auto& [name, row] : table.Members()) {
        sprites.insert(ToQt(name), ReadSprite(row, artFolder));
    }
}

const SpriteInfo* SpriteLibrary::Find(const QString& name) const {
    if (const auto found = sprites.constFind(name); found != sprites.cend()) {
        return &*found;
    }
    if (!name.isEmpty() && name != u"None") {
        ReportError(fmt::format("There is no sprite \"{}\"", name.toStdString()));
    }
    return nullptr;
}

RasterPtr SpriteLibrary::Render(const SpriteInfo& sprite, QSize size, const SpriteLook& look) {
    if (look == SpriteLook{}) {
        // The plain look is keyed by the file alone, and the default look passed below comes back
        // to this branch, which ends the recursion.
        return Cached(sprite.file, size, [file = sprite.file, size] { return RenderSvg(file, size); });
    }
    return Cached(KeyOf(sprite, look), size,
                  [plain = Render(sprite, size, {}), look] { return Recolour(plain->Image(), look); });
}

RasterPtr SpriteLibrary::RenderSliced(const SpriteInfo& sprite, QSize size, qreal scale, const SpriteLook& look) {
    const QMarginsF& border = sprite.border;
    const qreal scaleX = SliceScale(border.left() + border.right(), sprite.size.width(), size.width(), scale);
    const qreal scaleY = SliceScale(border.top() + border.bottom(), sprite.size.height(), size.height(), scale);
    // Rounding down keeps two opposite edges together within the target length, which SliceScale
    // has already made room for.
    const QMargins edges(qFloor(border.left() * scaleX), qFloor(border.top() * scaleY), qFloor(border.right() * scaleX),
                         qFloor(border.bottom() * scaleY));
    const QSize sourceSize = WholePixels({sprite.size.width() * scaleX, sprite.size.height() * scaleY});
    // The scale belongs in the key, since the same target size can be asked for with edges of
    // different widths.
    return Cached(KeyOf(sprite, look) + QString::asprintf("|sliced %g", scale), size,
                  [source = Render(sprite, sourceSize, look), edges, size] {
                      return StretchSlices(source->Image(), edges, size);
                  });
}

RasterPtr SpriteLibrary::Resample(const RasterPtr& raster, QSize size) {
    if (raster->Size() == size) {
        return raster;
    }
    // Qt's cache key stands for the image's contents, so it serves for rasters that have no name
    // here. The captured raster keeps its source alive.
    return Cached(QString::number(raster->Image().cacheKey()), size, [raster, size] {
        return raster->Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

RasterPtr SpriteLibrary::Cached(const QString& key, QSize size, Raster::Paint paint) {
    return Cached(cache, key, size, std::move(paint));
}

RasterPtr SpriteLibrary::CachedWords(const QString& key, QSize size, Raster::Paint paint) {
    return Cached(words, key, size, std::move(paint));
}

RasterPtr SpriteLibrary::Cached(Cache& cache, const QString& key, QSize size, Raster::Paint paint) {
    constexpr qsizetype kLeastCost = 2000; // Bounds the number of entries as well.
    const QString sizedKey = key + QString::asprintf("@%dx%d", size.width(), size.height());
    if (Entry* found = cache.object(sizedKey)) {
        found->releasesUnused = 0;
        return found->raster;
    }
    auto raster = std::make_shared<Raster>(size, std::move(paint));
    // The cost is the pixel count, but a 20 by 20 icon still counts as 2000, so the picture cache
    // at its base size holds at most 6000 entries. The cache owns the entry and may drop it at
    // once if it is too large; the caller's shared pointer stays good.
    cache.insert(sizedKey, new Entry{raster}, std::max<qsizetype>(kLeastCost, size.width() * size.height()));
    return raster;
}

void SpriteLibrary::ReleaseUnused() {
    ReleaseUnused(cache);
    ReleaseUnused(words);
}

void SpriteLibrary::ReleaseUnused(Cache& cache) {
    constexpr int kScenesKept = 2;
    // A look-up counts as a use, so the stalest go first: a full cache then still drops them first.
    std::multimap<int, QString, std::greater<>> byAge;
    for (const QString& key : cache.keys()) {
        // The count grows with each release and a request sets it back to 0, so an entry goes at
        // the third release in a row without use. Keys are gathered first, as the cache is changed
        // below.
        byAge.emplace(++cache.object(key)->releasesUnused, key);
    }
    for (const auto& [age, key] : byAge) {
        if (age > kScenesKept) {
            cache.remove(key);
        } else {
            // Looked up only to mark it as recently used. Going from oldest to youngest leaves the
            // youngest as the last to be dropped.
            cache.object(key);
        }
    }
}

void SpriteLibrary::FitCacheTo(qreal pixelScale) {
    // Pixels grow with the square of the scale: 2 gives four times the room, while a scale below 1
    // keeps the base size.
    const qreal area = std::max(1.0, pixelScale * pixelScale);
    cache.setMaxCost(qRound64(kCachedPixels * area));
    words.setMaxCost(qRound64(kCachedWordPixels * area));
}

QImage RenderSvg(const QString& file, QSize size) {
    QImage image = BlankImage(size);
    QFile source(file);
    // A file that cannot be opened yields empty data, which the renderer then rejects, so both
    // failures are reported in one place.
    const QByteArray drawing = source.open(QFile::ReadOnly) ? source.readAll() : QByteArray();
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        ReportError(fmt::format("{} is not a drawing", file.toStdString()));
        return image;
    }
    const auto render = [&] {
        QPainter painter(&image);
        renderer.render(&painter, image.rect());
    };
    if (size.height() < kLeastSharedHeight || drawing.contains("<text")) { // Each thread would load the fonts anew.
        render();
    } else {
        RunOnPool(render);
    }
    return image;
}

} // namespace varnok
