#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Lifetime.h"

namespace varnok {

class Object;
class Widget;
struct NodeState;

/// The screen's layers, from the bottom up.
enum class Layer {
    World,
    Scene,
    Chat,
    Guide,
    Popups,
    ScreenSaver,
    Indicator,
    ServerPopups,
    SdkViews,
    Fade,
    TouchEffect
};

/// A weak handle to one item of a template. Copies are cheap; once the item is gone, every operation does nothing.
/// Lengths are canvas pixels with y down. An unknown id or property is reported as an error that names it.
class Node {
public:
    Node() = default;
    Node(Widget* widget, std::string_view id);

    /// A whole layer: the canvas as it is extended to the screen. Objects placed on it belong to the current scene.
    static Node Of(Layer layer);

    explicit operator bool() const;

    /// The object that owns whatever is placed under this node.
    Object& Owner() const;

    /// The same for every handle to one item.
    const void* Identity() const;

    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    /// How far it is drawn from the place that its layout gives it.
    Vec2 Position() const;
    void SetPosition(Vec2 offset) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    /// Degrees, counter-clockwise, about its centre.
    float Rotation() const;
    void SetRotation(float degrees) const;
    float Alpha() const;
    void SetAlpha(float alpha) const;
    Vec2 Size() const;
    void SetSize(Vec2 size) const;

    /// Where it is now, on the extended canvas.
    Rect Bounds() const;

    /// Its place among its siblings, which is their order of drawing and of layout.
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;

    /// Writes a property that the template declares, for a look that the typed handles do not cover.
    void SetFlag(std::string_view property, bool value) const;
    void SetNumber(std::string_view property, double value) const;
    void SetString(std::string_view property, std::string_view value) const;

protected:
    friend class Widget;
    friend struct NodeState;

    std::shared_ptr<NodeState> state;
};

/// A text. Any item with a `text` property will do, such as a kit button with its caption.
class Label : public Node {
public:
    using Node::Node;

    /// Shown exactly as given. Use it for anything that comes from outside.
    void SetText(std::string_view text) const;

    /// Honours `<color=#RRGGBB>` and `<size=N>` (in rule units) and shows everything else as it stands.
    void SetRichText(std::string_view text) const;

    /// The text as it was given.
    std::string Text() const;

    void SetColor(Color color) const;
    void SetGradient(Gradient gradient) const;
    float PreferredWidth() const;

    /// For a text that changes in every frame for a while, such as a count: its outline is a little rougher, and
    /// takes a fraction of the time to paint.
    void SetHasty(bool hasty) const;
};

/// Makes outside text safe to put inside a rich text: it then shows as it stands.
std::string EscapeRichText(std::string_view text);

/// A picture from the sprite table.
class Picture : public Node {
public:
    using Node::Node;

    /// "None" and the empty name show nothing; so does an unknown name, which is also reported.
    void SetSprite(std::string_view name) const;
    std::string Sprite() const;

    /// Multiplies the picture's colours; white leaves them.
    void SetColor(Color tint) const;
    void SetGrey(bool grey) const;
};

/// A straight or radial fill.
class Bar : public Node {
public:
    using Node::Node;

    /// From 0 to 1; anything else is clamped.
    float Fill() const;
    void SetFill(float fill) const;
    void SetColor(Color color) const;
};

/// Anything that can be tapped. Its callbacks end with the widget that bound it.
class Button : public Node {
public:
    Button() = default;
    Button(Widget* widget, std::string_view id, Action onClick = {});

    void OnClick(Action onClick) const;
    /// Told when a finger comes down on it and when it leaves, for a button that repeats while it is held.
    void OnPressed(std::function<void(bool down)> onPressed) const;
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;

    /// The caption, for a button that has one.
    void SetText(std::string_view text) const;

    /// The look of a chosen tab or filter.
    void SetSelected(bool selected) const;

private:
    Lifetime::Token binder;
};

/// A switch that flips when it is tapped.
class Toggle : public Button {
public:
    Toggle() = default;
    Toggle(Widget* widget, std::string_view id, std::function<void(bool isOn)> onChanged = {});

    bool IsOn() const;
    /// Does not call back.
    void SetOn(bool on) const;
};

/// A line of text that the player types.
class Input : public Node {
public:
    using Node::Node;

    /// Includes a syllable that is still being composed.
    std::string Text() const;
    void SetText(std::string_view text) const;
    void SetPlaceholder(std::string_view text) const;
    void Focus() const;
    void OnChanged(Action onChanged) const;
    void OnSubmit(Action onSubmit) const;
};

/// A scrolling list or grid. Rows are spawned under Content().
class List : public Node {
public:
    using Node::Node;

    Node Content() const;

    /// Canvas pixels from the start, along the list's direction.
    float ScrollOffset() const;
    void SetScrollOffset(float offset) const;

    /// 0 at the start, 1 at the end.
    void SetScrollFraction(float fraction) const;

    /// Scrolls until `row` is at the start of the view, or as near as the list's end allows.
    void ScrollTo(const Node& row) const;

    /// Destroys the spawned rows; they leave the layout at once.
    void Clear() const;
};

/// An area that reports a finger moving over it, in pixels of the extended canvas.
class DragArea : public Node {
public:
    using Node::Node;

    enum class Phase { Began, Moved, Ended };
    void OnDrag(std::function<void(Phase phase, Vec2 position)> onDrag) const;
};

} // namespace varnok
