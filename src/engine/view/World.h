#pragma once

#include <memory>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/view/Node.h"

namespace varnok {

class WorldPainter;
struct WorldPicture;

/// World art is drawn at this many of its own pixels to a world unit.
constexpr float kArtPixelsPerUnit = 64;

/// A place in a world of sprites: world units, y up, relative to the nearest WorldNode above it in the object tree.
/// Moving one only writes plain numbers; the pictures follow when a frame is drawn, so an undrawn battle is cheap.
class WorldNode : public Object {
public:
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 newPosition) { position = newPosition; }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale) { scale = newScale; }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    /// Multiplies that of everything below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }

    /// Added to that of everything below it. A higher sum is drawn later; equal ones in the order of the tree.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 worldPosition);

    /// How large it is drawn against the same node at the top of a world whose camera is at its default size: its
    /// own scale, those of the nodes above it, and the camera's zoom.
    float SeenScale() const;

protected:
    /// Just before it is drawn: the place for work that only the picture needs. It may change what is below it.
    virtual void OnDraw() {}

private:
    friend class WorldPainter;

    /// Null for a node that only places others.
    virtual WorldPicture* OwnPicture() { return nullptr; }

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    int sortingOrder = 0;
};

/// A picture in the world, standing on its sprite's pivot.
class WorldSprite : public WorldNode {
public:
    explicit WorldSprite(std::string_view sprite = {});
    ~WorldSprite() override;

    /// "None" and the empty name show nothing; so does an unknown name, which is also reported.
    void SetSprite(std::string_view name);
    const std::string& Sprite() const;

    /// Multiplies the picture's colours; white leaves them.
    void SetColor(Color tint);

    /// Paints its whole shape in one colour, as strongly as that colour's alpha: the flash of a hit.
    void SetFlash(Color flash);

    /// Shows only that share of the picture, from its left: a bar.
    void SetFill(float fill);

    /// Repeats the picture to both sides, across the whole view: a layer of a map.
    void SetTiled(bool tiled);

    /// For a glow or a fleeting effect: one raster serves every scale, and software draws it unfiltered, which is fast.
    /// That raster is for a camera at its default size, and `seenScale` makes it finer or coarser.
    void SetSoft(bool soft, float seenScale = 1);
    bool IsSoft() const;

    /// It is a badge that a figure wears, such as his title, and which must not lie on a building's drawing.
    void SetBadge(bool badge);

    /// It is part of the scenery, such as a layer of a map, on which the interface's bars lie.
    void SetScenery(bool scenery);

    /// In world units, before scaling.
    Vec2 Size() const;

private:
    struct Look;

    WorldPicture* OwnPicture() override;

    std::unique_ptr<Look> look;
};

/// An outlined line of text in the world, centred on its position.
class WorldText : public WorldNode {
public:
    enum class Face { Sans, Serif };

    /// `size` is the font's height in art pixels.
    WorldText(Face face, float size);
    ~WorldText() override;

    void SetText(std::string_view text);
    const std::string& Text() const;
    void SetGradient(Gradient gradient);

    /// The scale that it is about to grow to, so that it is painted once and not at every size on the way;
    /// `seenScale` is the `SeenScale` of its parent, by which it is painted finer or coarser.
    void ExpectScale(float scale, float seenScale = 1);

    /// In world units, before scaling.
    float Width() const;

private:
    struct Look;

    WorldPicture* OwnPicture() override;

    std::unique_ptr<Look> look;
};

/// What a World shows: the point in the middle of the view, and half the view's height in world units.
class Camera : public WorldNode {
public:
    static constexpr float kDefaultSize = 5.5f;

    float Size() const { return size; }
    void SetSize(float halfHeight) { size = halfHeight; }

private:
    float size = kDefaultSize;
};

/// The root of a world of sprites. It draws the world nodes below it into `viewport`, through its camera.
/// On a whole layer, the camera's size spans the 720 canvas pixels in the middle, and a taller screen sees more.
class World : public WorldNode {
public:
    explicit World(const Node& viewport);
    ~World() override;

    Camera& MainCamera() const;

    /// Where a point of the world lies on the extended canvas.
    Vec2 ToCanvas(Vec2 worldPosition) const;

private:
    struct View;

    Camera& camera;
    std::unique_ptr<View> view;
};

} // namespace varnok
