/*
 * Turns sprites and texts placed in a world into textured quads. Setters mostly just store values
 * in a Look; its AddQuads then receives a placement, renders or reuses a raster and appends quads
 * that map raster pixels through art units to the viewport. Rasters are kept between calls because
 * drawing them is the costly part, so much of the code decides when an old one will still do.
 * World owns the painter and uses its view transform to convert world positions to canvas
 * positions.
 */
#include "engine/view/World.h"

#include <QPointer>

#include "engine/Engine.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Stage.h"
#include "engine/view/quick/TextBlock.h"
#include "engine/view/quick/WorldPainter.h"

namespace varnok {
namespace {

/// From this many screen pixels up, filtering a picture in software is too slow to do in every frame.
constexpr int kSceneryPixels = 300'000;
constexpr int kFramesToSettle = 4;

constexpr Color kOutlineColor = Color::Rgb(0x160F14);
constexpr qreal kOutlineShare = 0.08;

Stage& ReadyStage() {
    // The result is dropped; the call is made for its effect, ahead of the use of the current
    // stage.
    Engine::Instance().GetDisplay();
    return Stage::Current();
}

/// All of a raster, laid over `art`.
Quad Spread(RasterPtr raster, const QRectF& art, const WorldPlacement& placement) {
    const QSize size = raster->Size();
    // Scales raster pixels to art units: 200 pixels over art 100 wide gives 0.5. It stands on the
    // left of the product below because Qt applies the left transform first.
    const QTransform toArt(art.width() / size.width(), 0, 0, art.height() / size.height(), art.x(), art.y());
    return {std::move(raster), QRect({}, size), toArt * placement.toViewport, placement.alpha};
}

/// Repeats a tile that reaches over the viewport's left edge, up to its right edge.
void AddTiles(Quad tile, qreal viewportWidth, std::vector<Quad>& quads) {
    const QRectF first = tile.transform.mapRect(QRectF(tile.source));
    const qreal step = first.width();
    // A tile 400 wide that starts at -100 in a viewport of 1000 is added at -100, 300 and 700. The
    // test of `step` keeps a tile of no width from looping for ever.
    for (qreal left = first.left(); step >= 1 && left < viewportWidth; left += step) {
        quads.push_back(tile);
        tile.transform *= QTransform::fromTranslate(step, 0);
    }
}

} // namespace

Vec2 WorldNode::WorldPosition() const {
    return FromQt(WorldPainter::WorldTransform(this).map(QPointF()));
}

void WorldNode::SetWorldPosition(Vec2 worldPosition) {
    // `position` is relative to the parent, so the parent's transform is undone first. If it has
    // no inverse, Qt returns the identity and the world position is stored as it is.
    position = FromQt(WorldPainter::WorldTransform(Parent()).inverted().map(ToQt(worldPosition)));
}

float WorldNode::SeenScale() const {
    float seen = 1;
    for (const Object* node = this; node; node = node->Parent()) {
        if (const auto* placed = dynamic_cast<const WorldNode*>(node)) {
            // The geometric mean of both axes, without regard to mirroring: a scale of 4 by 1
            // counts as 2, and inside a parent at one half as 1.
            seen *= std::sqrt(std::abs(placed->scale.x * placed->scale.y));
        }
        if (const auto* world = dynamic_cast<const World*>(node)) {
            // The walk ends at the world. A camera at twice its default size halves the result; a
            // node outside any world gets no camera factor.
            return seen * Camera::kDefaultSize / world->MainCamera().Size();
        }
    }
    return seen;
}

// A sprite's settings together with the raster last rendered for them, which AddQuads replaces
// only when the size or the look no longer fits.
struct WorldSprite::Look : WorldPicture {
    bool IsBadge() const override { return badge; }
    bool IsScenery() const override { return scenery; }

    void AddQuads(const WorldPlacement& placement, std::vector<Quad>& quads) override {
        if (!info) {
            return;
        }
        const QSize size = RasterSize(placement);
        // Only the tint's colour belongs to the look. Its alpha goes into the quad's opacity, so a
        // fading sprite keeps its raster.
        const SpriteLook wanted{.tint = ToQt(tint).rgb()};
        SpriteLibrary& sprites = Stage::Current().Sprites();
        if (!raster || raster->Size() != size || rasterLook != wanted) {
            raster = sprites.Render(*info, size, wanted);
            rasterLook = wanted;
        }
        Add(raster, tint.a, placement, quads);
        // The flash is a second quad over the picture: its silhouette in the flash colour, as
        // opaque as the flash's alpha.
        if (flash.a > 0) {
            Add(sprites.Render(*info, size, {.tint = ToQt(flash).rgb(), .silhouette = true}), flash.a, placement,
                quads);
        }
    }

    /// A picture that has shrunk a little, as all do when the camera draws back, keeps its raster.
    QSize RasterSize(const WorldPlacement& placement) const {
        constexpr qreal kToleratedShrink = 0.65;
        const qreal detail = soft ? placement.pixelScale * WorldPlacement::kAtRest * SoftStep() : placement.Detail();
        const QSize needed = WholePixels(info->size * detail);
        const int width = raster ? raster->Size().width() : 0;
        // With a raster 100 wide, a need of 80 keeps it, while 60 or 120 asks for a new one.
        // Without a raster, `width` is 0 and the needed size is returned.
        return needed.width() < width && needed.width() > width * kToleratedShrink ? raster->Size() : needed;
    }

    /// `seenScale` on one of steps an eighth of an octave apart. A soft picture is drawn unfiltered at whatever scale
    /// its motion gives it, so a step off is not seen; but while a camera zooms, each effect that starts on the way
    /// would otherwise ask for a raster of its own, drawn anew in the middle of a fight.
    qreal SoftStep() const {
        constexpr qreal kStepsPerOctave = 8;
        // Scales of 1.05 and 1.1 both round to one step above 1, about 1.09, and so share a raster
        // size.
        return std::exp2(std::round(std::log2(seenScale) * kStepsPerOctave) / kStepsPerOctave);
    }

    void Add(const RasterPtr& source, uint8_t alpha, const WorldPlacement& placement, std::vector<Quad>& quads) {
        const QRectF art(-info->pivot, info->size);
        Quad quad = Spread(source, art, placement);
        quad.opacity *= alpha / 255.0;
        quad.coarse = soft || flash.a > 0; // A flash is too brief for anyone to see its edges.
        const QRectF shown = placement.toViewport.mapRect(art);
        if (tiled && shown.width() >= 1) {
            // Shifts by whole tiles until the left edge lies at or just before 0: for a width of
            // 100, a left edge of 250 moves by -300 to -50, and one of -250 by 200 to -50.
            // AddTiles relies on this start. It has to precede FitScenery, which keeps the offset.
            const qreal passed = std::ceil(shown.left() / shown.width()) * shown.width();
            quad.transform *= QTransform::fromTranslate(-passed, 0);
        }
        const QSize onScreen = WholePixels(shown.size() * placement.pixelScale);
        if (tiled || (!soft && onScreen.width() * onScreen.height() >= kSceneryPixels)) {
            FitScenery(quad, onScreen, placement.pixelScale);
        }
        if (tiled) {
            AddTiles(quad, placement.viewportWidth, quads);
        } else {
            // Cuts the source instead of squeezing the picture: a fill of 0.25 shows the left 50
            // of 200 pixels. This follows FitScenery, which may replace the source. Tiled sprites
            // ignore the fill.
            quad.source.setWidth(qCeil(quad.source.width() * fill));
            quads.push_back(quad);
        }
    }

    /// Scenery that keeps its size is copied pixel for pixel; while its size changes it goes unfiltered.
    void FitScenery(Quad& quad, QSize onScreen, qreal pixelScale) {
        // The pixel copy below keeps only the offset of the transform, so a turned, sheared or
        // mirrored picture must not reach it.
        const bool upright =
            quad.transform.type() <= QTransform::TxScale && quad.transform.m11() > 0 && quad.transform.m22() > 0;
        const QSize before = std::exchange(lastOnScreen, onScreen);
        // An invalid size means that there was no earlier call, which counts as rest. The count is
        // kept up even when the picture then turns out not to qualify.
        framesAtRest = before == onScreen || !before.isValid() ? framesAtRest + 1 : 0;
        if (!upright || !Stage::Current().IsSoftware()) {
            return;
        }
        // After a change of size the count restarts at 0, and resampling waits until it reaches 4.
        // A raster that already has the size on screen need not wait.
        if (framesAtRest < kFramesToSettle && onScreen != quad.raster->Size()) {
            quad.coarse = true;
            return;
        }
        quad.raster = Stage::Current().Sprites().Resample(quad.raster, onScreen);
        quad.source = QRect({}, onScreen);
        // One raster pixel now covers one screen pixel; at a pixel scale of 2 that is half a
        // viewport unit.
        quad.transform = QTransform(1 / pixelScale, 0, 0, 1 / pixelScale, quad.transform.dx(), quad.transform.dy());
    }

    std::string name;
    const SpriteInfo* info = nullptr;
    Color tint = kWhite;
    Color flash = kWhite.WithAlpha(0);
    float fill = 1;
    bool tiled = false;
    bool soft = false;
    float seenScale = 1;
    bool badge = false;
    bool scenery = false;

    RasterPtr raster;
    SpriteLook rasterLook;
    QSize lastOnScreen;
    // Starts as settled, so that a new picture is sharp in its first frame.
    int framesAtRest = kFramesToSettle;
};

WorldSprite::WorldSprite(std::string_view sprite) : look(std::make_unique<Look>()) {
    SetSprite(sprite);
}

// Defined here because the unique_ptr can delete a Look only where that type is complete.
WorldSprite::~WorldSprite() = default;

void WorldSprite::SetSprite(std::string_view name) {
    // Setting the same name again keeps the raster. The name starts empty, so an empty one given
    // at construction looks nothing up and leaves `info` null, which draws nothing and has no
    // size.
    if (look->name != name) {
        look->name = name;
        look->info = ReadyStage().Sprites().Find(ToQt(name));
        look->raster.reset();
    }
}

const std::string& WorldSprite::Sprite() const {
    return look->name;
}

void WorldSprite::SetColor(Color tint) {
    look->tint = tint;
}

void WorldSprite::SetFlash(Color flash) {
    look->flash = flash;
}

void WorldSprite::SetFill(float fill) {
    // NaN is caught first, as the comparisons inside clamp cannot bound it.
    look->fill = std::isnan(fill) ? 0 : std::clamp(fill, 0.0f, 1.0f);
}

void WorldSprite::SetTiled(bool tiled) {
    look->tiled = tiled;
}

bool WorldSprite::IsSoft() const {
    return look->soft;
}

void WorldSprite::SetSoft(bool soft, float seenScale) {
    look->soft = soft;
    look->seenScale = seenScale;
}

void WorldSprite::SetBadge(bool badge) {
    look->badge = badge;
}

void WorldSprite::SetScenery(bool scenery) {
    look->scenery = scenery;
}

Vec2 WorldSprite::Size() const {
    return look->info ? FromQt(look->info->size / kArtPixelsPerUnit) : Vec2{};
}

WorldPicture* WorldSprite::OwnPicture() {
    return look.get();
}

// A text's layout and its raster, each made when first needed. A new text drops both, a new
// gradient only the raster.
struct WorldText::Look : WorldPicture {
    const TextBlock& Block() {
        if (!block) {
            ReadyStage();
            block.emplace(StyledText::Plain(ToQt(text)), font, std::nullopt, Qt::AlignHCenter);
        }
        return *block;
    }

    void AddQuads(const WorldPlacement& placement, std::vector<Quad>& quads) override {
        if (text.empty()) {
            return;
        }
        // A text that pops and shrinks keeps the finest raster that it has needed. It is painted no coarser than the
        // art around it, which a scaled fighter or a camera drawn back shows smaller.
        const qreal expected = placement.pixelScale * WorldPlacement::kAtRest * expectedScale * seenScale;
        const qreal needed = expectedScale > 0 ? expected : placement.Detail();
        // With a pixel scale and seen scale of 1 and no expected scale, a first need of 0.5 paints
        // at 1; a later 0.9 keeps that raster and 1.4 paints anew at 1.4. After a reset the old
        // detail no longer counts.
        if (!raster || needed > detail) {
            detail = std::max(needed, placement.pixelScale * seenScale);
            const TextInk ink{ToQt(gradient.top), ToQt(gradient.bottom), font.size * kOutlineShare, ToQt(kOutlineColor),
                              true};
            // The painting function holds copies of the block, ink and scale, so it does not
            // depend on the members, which SetText may reset.
            raster = std::make_shared<Raster>(Block().PaintedSize(ink, detail), [block = Block(), ink, scale = detail] {
                return block.Paint(ink, scale);
            });
        }
        // Dividing by the detail returns to art units, so the text keeps its size when it is
        // painted finer. It is centred on the node's origin.
        QRectF art({}, QSizeF(raster->Size()) / detail);
        art.moveCenter({});
        quads.push_back(Spread(raster, art, placement));
    }

    std::optional<Words> ShownWords() const override { return Words{ToQt(text), font.size, expectedScale}; }

    TextFont font;
    std::string text;
    Gradient gradient{kWhite, kWhite};

    std::optional<TextBlock> block;
    RasterPtr raster;
    qreal detail = 0;
    float expectedScale = 0;
    float seenScale = 1;
};

WorldText::WorldText(Face face, float size) : look(std::make_unique<Look>()) {
    look->font = {.size = size, .serif = face == Face::Serif};
}

WorldText::~WorldText() = default;

void WorldText::SetText(std::string_view text) {
    if (look->text != text) {
        look->text = text;
        look->block.reset();
        look->raster.reset();
    }
}

const std::string& WorldText::Text() const {
    return look->text;
}

void WorldText::SetGradient(Gradient gradient) {
    if (std::exchange(look->gradient, gradient) != gradient) {
        look->raster.reset();
    }
}

void WorldText::ExpectScale(float scale, float seenScale) {
    // The raster stays; the next AddQuads compares its detail with the new need.
    look->expectedScale = scale;
    look->seenScale = seenScale;
}

float WorldText::Width() const {
    // Measured from the layout, which is built here if need be, so a text can be measured before
    // it is ever drawn.
    return static_cast<float>(look->Block().Size().width()) / kArtPixelsPerUnit;
}

WorldPicture* WorldText::OwnPicture() {
    return look.get();
}

struct World::View {
    ~View() { delete painter.data(); }

    /// Gone with the viewport, if that goes first.
    QPointer<WorldPainter> painter;
};

World::World(const Node& viewport) : camera(Add<Camera>()), view(std::make_unique<View>()) {
    // Without a viewport item there is no painter, and ToCanvas() then answers with zero.
    if (QQuickItem* item = NodeState::ItemOf(viewport)) {
        view->painter = new WorldPainter(*this, *item);
    }
}

World::~World() = default;

Camera& World::MainCamera() const {
    return camera;
}

Vec2 World::ToCanvas(Vec2 worldPosition) const {
    const WorldPainter* painter = view->painter;
    if (!painter) {
        return {};
    }
    // From the world to the painter's own coordinates, on to the Qt scene and from there to the
    // canvas.
    return Stage::Current().ToCanvas(painter->mapToScene(painter->ViewTransform().map(ToQt(worldPosition))));
}

} // namespace varnok
