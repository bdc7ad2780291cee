#pragma once

#include <filesystem>
#include <string_view>

#include <QCache>
#include <QHash>
#include <QMarginsF>

#include "engine/view/quick/Raster.h"

namespace varnok {

/// One row of the sprite table. Lengths are the drawing's own pixels.
struct SpriteInfo {
    QString file;
    QSizeF size;
    QPointF pivot;
    /// The edges that keep their size when it is stretched; null unless it is a nine-slice.
    QMarginsF border;
};

/// What is done to a sprite's colours.
struct SpriteLook {
    QRgb tint = qRgb(255, 255, 255);
    bool grey = false;
    /// Only its shape, in the tint.
    bool silhouette = false;

    friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

/// The sprite table, and a bounded cache of whatever has been rasterised.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const std::filesystem::path& artFolder);

    bool Has(const QString& name) const { return sprites.contains(name); }

    /// Nothing for "None" and the empty name, and for an unknown name, which is reported.
    const SpriteInfo* Find(const QString& name) const;

    RasterPtr Render(const SpriteInfo& sprite, QSize size, const SpriteLook& look);

    /// A nine-slice stretched to `size`, with its edges drawn at `scale`.
    RasterPtr RenderSliced(const SpriteInfo& sprite, QSize size, qreal scale, const SpriteLook& look);

    /// `raster` at another size, which for scenery is far quicker than drawing it again.
    RasterPtr Resample(const RasterPtr& raster, QSize size);

    /// The raster that `key` describes completely; `paint` makes it if it is not at hand.
    RasterPtr Cached(const QString& key, QSize size, Raster::Paint paint);
    /// The same for a text. Texts have room of their own: the numbers of a fight change with every blow, and would
    /// push out the pictures of its map and fighters, which would then be drawn again in the middle of the fight.
    RasterPtr CachedWords(const QString& key, QSize size, Raster::Paint paint);

    /// For a change of scene. It keeps what the last two scenes asked for, since the player goes back and forth.
    void ReleaseUnused();

    /// Whatever is on show keeps its own raster.
    void Clear() {
        cache.clear();
        words.clear();
    }

    /// A larger screen needs a larger cache for the same pictures.
    void FitCacheTo(qreal pixelScale);

private:
    struct Entry {
        RasterPtr raster;
        int releasesUnused = 0;
    };
    using Cache = QCache<QString, Entry>;

    static RasterPtr Cached(Cache& cache, const QString& key, QSize size, Raster::Paint paint);
    static void ReleaseUnused(Cache& cache);

    QHash<QString, SpriteInfo> sprites;
    Cache cache;
    Cache words;
};

/// Blank, and reported, when the file is not a drawing.
QImage RenderSvg(const QString& file, QSize size);

} // namespace varnok
