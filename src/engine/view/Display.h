#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Slot.h"

namespace varnok {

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

    /// The canvas as it is extended to the screen's shape, and the screen in its own pixels.
    Vec2 CanvasSize() const;
    Vec2 ScreenSize() const;

    /// While it is set, no tap or key reaches the game. The layers from the server popups up still take them.
    void SetInputLocked(bool locked);

    /// Every sprite name is looked up here; none becomes a path.
    bool HasSprite(std::string_view name) const;

    /// Drops the pictures and templates that nothing shows.
    void ReleaseUnusedAssets();

    void CopyToClipboard(std::string_view text);
    void OpenUrl(std::string_view url);

    /// Escape was pressed.
    Signal<> backPressed;
    /// A finger went down, at that point of the extended canvas.
    Signal<Vec2> touched;
    Signal<> resized;
    Signal<bool> minimisedChanged;
    Signal<bool> focusChanged;
    Signal<> closeRequested;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace varnok
