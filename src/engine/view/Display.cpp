/*
 * Joins the engine to the Qt stage that holds the canvas, window, sprites and templates. Most
 * calls pass straight to that stage, with engine values turned into Qt ones on the way. What is
 * decided here is the safe area's conversion into shares, which addresses may leave the game, and
 * how a run without a window answers. The two picture functions at the end need no Display.
 */
#include "engine/view/Display.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <malloc.h>

#include "base/Log.h"
#include "engine/view/Pictures.h"
#include "engine/view/quick/Application.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/Stage.h"

namespace varnok {

Display::Display(const DisplayOptions& options) : headless(options.headless) {
    // Qt needs its application object before any window or item is made, so this comes before the
    // stage.
    StartApplication(headless);
    stage = std::make_unique<Stage>(*this, options);
}

// Defined here because the header only declares Stage, and unique_ptr needs the whole type to
// delete it.
Display::~Display() = default;

void Display::RunWindow(const std::function<bool()>& tick) {
    stage->RunWindow(tick);
}

void Display::OnStepped() {
    stage->OnStepped();
}

void Display::DrawWhileHeld() {
    stage->DrawWhileHeld();
}

Vec2 Display::CanvasSize() const {
    return FromQt(stage->Canvas().size());
}

Vec2 Display::ScreenSize() const {
    // Qt gives the window's size in logical units: 1280 by 720 at a ratio of 1.5 is 1920 by 1080
    // pixels.
    return FromQt(QSizeF(stage->Window().size()) * stage->Window().effectiveDevicePixelRatio());
}

void Display::SetSafeArea(Rect area) {
    const Vec2 screen = ScreenSize();
    // An area less than one pixel wide or high stands for the whole screen. Otherwise pixels
    // become fractions: on a 1920 by 1080 screen, an area at x 96 that is 1824 wide and full
    // height gives x 0.05, width 0.95 and height 1.
    const Rect safe = area.size.x < 1 || area.size.y < 1 ? Rect{{}, screen} : area;
    const QTransform toShares = QTransform::fromScale(1.0 / screen.x, 1.0 / screen.y);
    stage->SetSafeShare(toShares.mapRect(QRectF(safe.position.x, safe.position.y, safe.size.x, safe.size.y)));
}

void Display::SetInputLocked(bool locked) {
    stage->SetInputLocked(locked);
}

bool Display::HasSprite(std::string_view name) const {
    return stage->Sprites().Has(ToQt(name));
}

void Display::AddTemplateFolder(const std::filesystem::path& folder) {
    stage->Templates().AddFolder(folder);
}

void Display::ReleaseUnusedAssets() {
    stage->Sprites().ReleaseUnused();
    stage->Templates().ReleaseUnused();
    malloc_trim(0); // Freed pictures leave holes in the heap, which the allocator would keep for good.
}

void Display::CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

bool Display::OpenUrl(std::string_view url) {
    // An address may come from a server, and the desktop would as gladly run a file.
    const QUrl address(ToQt(url));
    // QUrl lowers the case of the scheme, so HTTPS passes as well. A bare path has no scheme and
    // is refused. The test comes before the headless branch, so both modes refuse the same
    // addresses.
    if (!QStringList{"http", "https", "mailto"}.contains(address.scheme())) {
        LogWarning(fmt::format("Not opened, being no web or mail address: {}", url));
        return false;
    }
    if (headless) {
        LogInfo(fmt::format("Would open {}", url));
        return headlessOpener(url);
    }
    if (!QDesktopServices::openUrl(address)) {
        LogWarning(fmt::format("The desktop could not open {}", url));
        return false;
    }
    return true;
}

void RasterizeSvg(const std::filesystem::path& svg, const std::filesystem::path& png, double scale) {
    StartApplication(true);
    const QString file = ToQt(svg.string());
    const QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        throw std::runtime_error(svg.string() + " is not a drawing");
    }
    // The scale applies to the drawing's own default size: 100 by 50 at scale 2 is drawn as 200 by
    // 100.
    if (!RenderSvg(file, WholePixels(QSizeF(renderer.defaultSize()) * scale)).save(ToQt(png.string()), "PNG")) {
        throw std::runtime_error(png.string() + " cannot be written");
    }
}

void ConvertPicture(const std::filesystem::path& from, const std::filesystem::path& to) {
    constexpr int kJpegQuality = 88;
    StartApplication(true);
    const QImage picture(ToQt(from.string()));
    if (picture.isNull()) {
        throw std::runtime_error(from.string() + " is not a picture");
    }
    // With no format given, Qt chooses it from the ending of the target's name.
    if (!picture.save(ToQt(to.string()), nullptr, kJpegQuality)) {
        throw std::runtime_error(to.string() + " cannot be written");
    }
}

} // namespace varnok
