#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Slot.h"

namespace varnok {

class Stage;

struct DisplayOptions {
    /// Without a window it draws in software, only when asked to, and decoration follows the engine's steps.
    bool headless = true;
    int width = 1280;
    int height = 720;
    std::string title;
    std::string iconSprite;
};

/// The screen: the window or its off-screen twin, with the layers, the templates, the sprites and the input.
class Display {
public:
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// Opens the window and calls `tick` about once a drawn frame, until it returns false.
    void RunWindow(const std::function<bool()>& tick);

    /// The engine has made one step.
    void OnStepped();

    /// For a wait inside a step, called every so often: the window is drawn and its decoration moves, but no tap, key,
    /// focus change or close reaches the game before the step is over.
    void DrawWhileHeld();

    /// The canvas as it is extended to the screen's shape, and the screen in its own pixels.
    Vec2 CanvasSize() const;
    Vec2 ScreenSize() const;

    /// The part of the screen, in its pixels, that no cutout covers. All of it, until a host with one says otherwise.
    void SetSafeArea(Rect area);

    /// While it is set, no tap or key reaches the game. The layers from the server popups up still take them.
    void SetInputLocked(bool locked);

    /// Every sprite name is looked up here; none becomes a path.
    bool HasSprite(std::string_view name) const;

    /// Lets Spawn find the templates of a folder outside ui/ as well.
    void AddTemplateFolder(const std::filesystem::path& folder);

    /// Drops the pictures and templates that nothing shows.
    void ReleaseUnusedAssets();

    void CopyToClipboard(std::string_view text);
    /// Hands a web or mail address to the desktop. False when it is no such address, or nothing could open it.
    bool OpenUrl(std::string_view url);

    /// Without a window, what stands in for the desktop's browser; a test may have it refuse.
    std::function<bool(std::string_view url)> headlessOpener = [](std::string_view) { return true; };

    /// Escape was pressed.
    Signal<> backPressed;
    /// While this is filled it gets the back key instead, even when input is locked.
    Slot<void()> backKeyTaker;
    /// A finger went down, at that point of the extended canvas.
    Signal<Vec2> touched;
    Signal<> resized;
    Signal<bool> minimisedChanged;
    Signal<bool> focusChanged;
    Signal<> closeRequested;

private:
    friend class Inspector;

    bool headless;
    std::unique_ptr<Stage> stage;
};

/// Draws an SVG file as the game would, and writes it as a PNG. Throws when either file is at fault.
void RasterizeSvg(const std::filesystem::path& svg, const std::filesystem::path& png, double scale);

} // namespace varnok
