#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace varnok {

class Display;
class Stage;

/// Something asked of the screen could not be done; the message names the path and says why.
class InspectorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One visible node.
struct NodeReport {
    std::string path;
    /// What it shows, with the texts of the nameless labels inside it.
    std::string text;
    std::string sprite;
    /// On the extended canvas.
    Rect bounds;
    /// A tap would reach it, after scrolling if need be.
    bool tappable = false;
    /// A text of its does not fit its box at a readable size.
    bool overflows = false;
};

/// The eyes and the finger of a script, on a display without a window.
///
/// A path is segments joined by '/'. A segment is a widget's class or template name or a node's id, and may skip
/// levels; `Name[n]` is the n-th visible one, from 0. Where several nodes match, the topmost visible one is meant.
class Inspector {
public:
    explicit Inspector(Display& display);

    bool IsVisible(std::string_view path) const;

    /// The node's text without its tags, or else the texts inside it joined by " | ". Throws unless it is visible.
    std::string TextOf(std::string_view path) const;

    /// Throws unless it is visible.
    Rect BoundsOf(std::string_view path) const;

    /// Why a tap would not reach it: missing, hidden, disabled, off the screen, covered by what, or input locked.
    std::optional<std::string> WhyNotTappable(std::string_view path) const;

    /// Scrolls to the node and clicks it as a finger would. Throws with the reason if the click cannot reach it.
    void Tap(std::string_view path);

    /// Points are on the extended canvas.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// A shown text field has the focus, so that `Type` reaches it.
    bool HasTypingFocus() const;

    /// Types into the focused text field. Throws when there is none. A line feed is Return, '\b' Backspace and
    /// '\x7f' Delete.
    void Type(std::string_view text);

    /// Leaves `text` in the focused field as a syllable that is still being composed, after putting `committed`, the
    /// syllables that the input method has finished, into the field's text.
    void Compose(std::string_view text, std::string_view committed = {});

    void PressBack();

    /// Gives the screen another size, as resizing the window does.
    void Resize(int width, int height);

    /// Every visible node that has a name, from the bottom up.
    std::vector<NodeReport> Dump() const;

    /// Each text that cannot be read whole, a line each: too small, cut off, or covered or touched by what lies over
    /// it.
    std::vector<std::string> IllegibleTexts() const;

    void DrawFrame();
    /// Paints the whole screen again with nothing moving: the least that a frame of it can cost.
    void DrawStillFrame();

    /// Draws a frame and reads the colour at that point of the extended canvas.
    Color ColorAt(Vec2 point);

    /// Lets the opening animations end, draws a frame and writes it as a PNG. Throws when it cannot be written.
    void Screenshot(const std::filesystem::path& file);

    /// Every template outside the kit, as "folder/Name", and those of them that have been copied so far.
    std::vector<std::string> AllTemplates() const;
    std::vector<std::string> UsedTemplates() const;

private:
    Stage& stage;
};

} // namespace varnok
