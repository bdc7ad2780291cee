/*
 * Owns the Qt window, or the image it renders into when headless, and the canvas with its stacked
 * layers. With a window, a timer in RunWindow runs the game's tick and then AnimateWindow; when
 * headless, OnStepped passes animation time and DrawFrame draws on request. On both paths
 * FollowLifted runs before aboutToDraw, so listeners find lifted items in place. Window events
 * reach eventFilter ahead of the items and go on to the Display, some of them put off while a step
 * is held. Refit keeps the canvas, the layers and the sprite cache in line with the window.
 */
#include "engine/view/quick/Stage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickRenderTarget>
#include <QTimer>
#include <QtMath>

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/Time.h"
#include "engine/view/SceneRest.h"
#include "engine/view/ScreenFit.h"
#include "engine/view/quick/Application.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/LabelItem.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/TouchItems.h"

namespace varnok {
namespace {

constexpr QSize kLeastWindowSize(640, 360);
constexpr QSize kIconSize(128, 128);
/// The decoration never leaps further than this between two drawings while a step waits.
constexpr double kLongestHeldFrame = 0.25;

Stage* current = nullptr;

// Visits the item itself before its children, through the whole tree below it.
template <class Item, class Visit>
void ForEach(QQuickItem& item, const Visit& visit) {
    if (auto* wanted = qobject_cast<Item*>(&item)) {
        visit(*wanted);
    }
    for (QQuickItem* child : item.childItems()) {
        ForEach<Item>(*child, visit);
    }
}

/// Says which backend draws, and when a scene has first been drawn, for as long as `listener` lives.
void LogDrawing(QQuickWindow& window, QObject& listener) {
    QObject::connect(&window, &QQuickWindow::sceneGraphInitialized, &listener, [&window] {
        const QSGRendererInterface::GraphicsApi api = window.rendererInterface()->graphicsApi();
        const char* gpu = api == QSGRendererInterface::OpenGL ? "opengl" : "the GPU";
        LogInfo(fmt::format("Drawing with {}", api == QSGRendererInterface::Software ? "software" : gpu));
    });
    // The name last shown is kept in the lambda, so swapped frames write to the log only when the
    // scene has changed.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [shown = std::string()]() mutable {
        if (const std::string& scene = Engine::Instance().ActiveSceneName(); scene != shown) {
            shown = scene;
            LogInfo(fmt::format("Showing the scene {}", scene));
        }
    });
}

} // namespace

void DecorationClock::CatchUp() {
    if (isRunning()) {
        advance();
    }
}

qint64 DecorationClock::elapsed() const {
    // Milliseconds since the latest start: started at 3.0 s and now at 3.25 s gives 250.
    return qRound64((now - startedAt) * 1000);
}

void DecorationClock::start() {
    startedAt = now;
    QAnimationDriver::start();
}

Stage::Stage(Display& display, const DisplayOptions& options)
    : display(display),
      software(DrawsInSoftware()),
      sprites(Paths::Assets() / "art"),
      templates(Paths::Assets() / "ui"),
      renderControl(options.headless ? std::make_unique<QQuickRenderControl>() : nullptr),
      window(renderControl ? std::make_unique<QQuickWindow>(renderControl.get()) : std::make_unique<QQuickWindow>()) {
    current = this;
    decorationClock.install();
    window->setColor(Qt::black);
    window->setTitle(ToQt(options.title));
    if (const SpriteInfo* icon = options.headless ? nullptr : sprites.Find(ToQt(options.iconSprite))) {
        window->setIcon(QPixmap::fromImage(RenderSvg(icon->file, kIconSize)));
    }
    // The layers must exist before the first Resize, because Refit sizes the canvas and all its
    // children.
    MakeLayers();
    Resize({options.width, options.height});
    if (options.headless) {
        // No window system gives a headless window the focus, so it is told here. The event filter
        // goes in afterwards, so the Display does not hear of it.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(window.get(), &focus);
    }
    window->installEventFilter(this);
}

Stage::~Stage() {
    // The filter goes first, so that no event reaches a Stage half torn down. The canvas goes
    // before the cache is cleared, because items on show hold rasters of their own.
    window->removeEventFilter(this);
    canvas.reset();
    sprites.Clear(); // Textures must go before the window's graphics do.
    renderControl.reset();
    window.reset();
    decorationClock.uninstall();
    current = nullptr;
}

Stage& Stage::Current() {
    // Valid only between the constructor and the end of the destructor; there is no check for
    // null.
    return *current;
}

Vec2 Stage::ToCanvas(QPointF scenePoint) const {
    return FromQt(canvas->mapFromScene(scenePoint));
}

void Stage::SetSafeShare(const QRectF& share) {
    safeShare = share;
    safeAreaChanged();
}

bool Stage::TakesInput(const QQuickItem& item) const {
    // A widget stops taking input as soon as it or any owner above it is due to be destroyed, even
    // while its items are still there.
    for (const Object* owner = NodeState::WidgetAround(item); owner; owner = owner->Parent()) {
        if (owner->IsDestroyPending()) {
            return false;
        }
    }
    // With the lock on, only items inside the layers from ServerPopups upwards still take input.
    return !inputLock->isVisible() || std::any_of(layers.begin() + static_cast<int>(Layer::ServerPopups), layers.end(),
                                                  [&](const QQuickItem* layer) { return layer->isAncestorOf(&item); });
}

void Stage::RunWindow(const std::function<bool()>& tick) {
    QEventLoop loop;
    QElapsedTimer watch;
    QTimer timer;
    // Each timeout starts the timer anew once its tick is done, so events processed within a tick
    // cannot start another.
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto now = [&] { return static_cast<double>(watch.nsecsElapsed()) / 1e9; };
    double last = 0;
    double due = 0;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        const double began = now();
        if (!tick()) {
            loop.quit();
            return;
        }
        AnimateWindow(began - std::exchange(last, began));
        // Counting from the last due time keeps one late tick from delaying the rest: with a step
        // of 0.02 s, due at 1.00 and begun at 1.005, the next is due at 1.02. Begun at 1.10 it is
        // due at once, and the missed steps are dropped instead of run in a burst.
        due = std::max(due + kStepSeconds, began);
        // At least a millisecond, so that input and drawing get their turn however slow the game is.
        timer.start(std::max(1, qRound((due - now()) * 1000)));
    });
    LogDrawing(*window, loop);
    window->setMinimumSize(kLeastWindowSize);
    window->show();
    watch.start();
    timer.start(0);
    loop.exec();
    window->hide();
}

void Stage::AnimateWindow(double seconds) {
    // Time passes even while minimised, so the decoration jumps to the present at the first
    // catch-up after the window returns.
    decorationClock.Pass(seconds);
    if (minimised) {
        return;
    }
    // In software, a screen that nobody touches animates its decoration at half the rate.
    constexpr int kLivelyTicks = 2 * kStepsPerSecond;
    const bool isAtRest = actIsSceneAtRest();
    const int ticksPerFrame = isAtRest ? 3 : 2;
    // The increment stands first so that it runs on every tick. Past the lively period in
    // software, the decoration moves on every second tick, or every third when the scene is at
    // rest.
    const bool isLively = ++ticksSinceInput < kLivelyTicks || !software || ticksSinceInput % ticksPerFrame == 0;
    if (isLively) {
        decorationClock.CatchUp();
    }
    // A scene that is not at rest is brought up to date on every tick, though its decoration may
    // lag. Only a resting one skips ticks altogether.
    if (isLively || !isAtRest) {
        FollowLifted();
        aboutToDraw();
    }
}

void Stage::OnStepped() {
    FollowLanguage();
    if (renderControl) {
        constexpr int kStepsBetweenAnimations = 4;
        // Headless animations follow game steps and not the wall clock, so they keep pace with the
        // game however fast it runs.
        decorationClock.Pass(kStepSeconds);
        if (++steps % kStepsBetweenAnimations == 0) {
            QCoreApplication::processEvents();
            // Without a running event loop, processEvents leaves objects given to deleteLater in
            // place, so their deletion is asked for here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            decorationClock.CatchUp();
        }
    }
}

void Stage::DrawWhileHeld() {
    if (renderControl) {
        return;
    }
    // The former value is put back at the end, so a nested call does not end the hold of the outer
    // one.
    const bool wasHeld = std::exchange(held, true);
    // The first call finds no running timer and passes no time. Later ones measure from the
    // previous held drawing, and a gap of 2 s is cut to 0.25 s below.
    const double seconds = sinceHeldDrawing.isValid() ? static_cast<double>(sinceHeldDrawing.restart()) / 1000 : 0;
    if (!sinceHeldDrawing.isValid()) {
        sinceHeldDrawing.start();
    }
    // The step's own tick is under way, so the loop's timer cannot fire meanwhile; nor do the chat's sockets live here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    AnimateWindow(std::min(seconds, kLongestHeldFrame));
    held = wasHeld;
}

void Stage::Tell(std::function<void()> news) {
    if (held) {
        Engine::Instance().Post(std::move(news));
    } else {
        Guarded(news);
    }
}

void Stage::Resize(QSize size) {
    window->resize(size);
    if (renderControl) {
        window->contentItem()->setSize(size);
        // The new image replaces the old one, so the render target has to be set again after each
        // resize.
        frame = QImage(size, QImage::Format_RGB32);
        window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&frame));
    }
    Refit();
}

void Stage::CatchUp(double seconds) {
    FollowLanguage();
    QCoreApplication::processEvents();
    decorationClock.Pass(seconds);
    decorationClock.CatchUp();
    // Polishing follows the animations, since they can change the layout, and lifted items come
    // last because they copy the final places of their holders. This needs the render control, so
    // it is for headless use only.
    renderControl->polishItems();
    FollowLifted();
}

const QImage& Stage::DrawFrame() {
    CatchUp();
    // Listeners must finish their changes before sync, which hands the items' state to the
    // renderer. The returned frame is reused by the next drawing.
    aboutToDraw();
    renderControl->sync();
    renderControl->render();
    return frame;
}

QImage Stage::DrawStillFrame() {
    return window->grabWindow(); // Unlike a frame, this paints every item, whether it changed or not.
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        OnPress(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::TouchBegin:
        OnPress(static_cast<QTouchEvent*>(event)->point(0).scenePosition());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        LogInfo("Touch ended");
        [[fallthrough]];
    case QEvent::Wheel:
        ticksSinceInput = 0;
        break;
    case QEvent::KeyPress:
        return OnKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Resize:
    case QEvent::Expose:
        Refit();
        break;
    case QEvent::WindowStateChange:
        // Other changes of the window's state arrive here too; only a switch into or out of
        // minimised is passed on.
        if (const bool now = window->windowStates() & Qt::WindowMinimized; std::exchange(minimised, now) != now) {
            Tell([this, now] { display.minimisedChanged(now); });
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        Tell([this, focused = event->type() == QEvent::FocusIn] { display.focusChanged(focused); });
        break;
    case QEvent::Close:
        // Closing is left to the game: the event is refused and swallowed, and the Display gets
        // the request.
        event->ignore();
        Tell([this] { display.closeRequested(); });
        return true;
    default:
        break;
    }
    return false;
}

void Stage::OnPress(QPointF scenePoint) {
    ticksSinceInput = 0;
    QQuickItem* field = window->activeFocusItem();
    // A press outside the focused text field ends its editing. The text still being composed is
    // committed first, or it would be lost with the focus.
    if (field && field->flags() & QQuickItem::ItemAcceptsInputMethod &&
        !field->contains(field->mapFromScene(scenePoint))) {
        QGuiApplication::inputMethod()->commit();
        field->setFocus(false);
    }
    Guarded([&] { display.touched(ToCanvas(scenePoint)); });
}

bool Stage::OnKey(const QKeyEvent& key) {
    ticksSinceInput = 0;
    if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) {
        const QQuickItem* field = window->activeFocusItem();
        // True swallows the key. It passes when nothing has focus or the focused field can take
        // input, but not when that field is hidden or under the input lock.
        return field && !(field->isVisible() && TakesInput(*field));
    }
    // Holding the key down counts as one press, so it does not go back through several screens.
    if (key.isAutoRepeat()) {
        return true;
    }
    // A taker gets the key even under the input lock, and then backPressed is not sent.
    if (display.backKeyTaker) {
        Guarded(display.backKeyTaker);
    } else if (!inputLock->isVisible()) {
        Guarded([&] { display.backPressed(); });
    }
    return true;
}

void Stage::MakeLayers() {
    canvas = std::make_unique<QQuickItem>();
    canvas->setParentItem(window->contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    for (int layer = 0; layer <= static_cast<int>(Layer::TouchEffect); ++layer) {
        // Later children are drawn over earlier ones, so creating the lock at this point puts it
        // over the layers before ServerPopups and under the rest. It stays out of `layers`, whose
        // indexes must match the Layer values.
        if (layer == static_cast<int>(Layer::ServerPopups)) {
            inputLock = new BlockerItem(canvas.get());
            inputLock->setVisible(false);
        }
        layers.push_back(new QQuickItem(canvas.get()));
    }
}

void Stage::NoteLifted(QQuickItem& copy) {
    if (copy.property("liesOverChat").toBool()) {
        // The parent is recorded as the holder, so this has to run before FollowLifted moves the
        // item. Its children are not searched, as they move along with it.
        lifted.push_back({&copy, copy.parentItem()});
        return;
    }
    for (QQuickItem* child : copy.childItems()) {
        NoteLifted(*child);
    }
}

void Stage::FollowLifted() {
    // Both pointers turn null when their item is destroyed, and such a pair is dropped before it
    // is used.
    std::erase_if(lifted, [](const Lifted& one) { return !one.item || !one.holder; });
    QQuickItem& guide = LayerItem(Layer::Guide);
    for (const Lifted& one : lifted) {
        QQuickItem* layer = one.holder;
        qreal opacity = 1;
        // Climbs from the holder to its layer, gathering opacity on the way. If the holder is not
        // under the canvas, this ends in null and the item goes back to its holder.
        for (; layer && layer->parentItem() != canvas.get(); layer = layer->parentItem()) {
            opacity *= layer->opacity();
        }
        // In a popup it is over the chat already, and under the popups that come after.
        const auto isBelow = [&] {
            return layer &&
                   std::find(layers.begin(), layers.end(), layer) < layers.begin() + static_cast<int>(Layer::Guide);
        };
        QQuickItem& item = *one.item;
        if (!isBelow()) {
            if (item.parentItem() != one.holder) {
                item.setParentItem(one.holder);
                item.setPosition({});
                item.setScale(1);
                item.setRotation(0);
                item.setOpacity(1);
                item.setVisible(true);
            }
            continue;
        }
        if (item.parentItem() != &guide) {
            item.setParentItem(&guide);
        }
        // The item no longer inherits from its holder, so position, scale and rotation are taken
        // from the holder's transform. For a scale of 2 turned by 90 degrees, m11 is 0, m12 is 2
        // and the determinant is 4, which gives back 2 and 90. The top left origin makes both
        // apply around the holder's corner.
        const QTransform toGuide = one.holder->itemTransform(&guide, nullptr);
        item.setTransformOrigin(QQuickItem::TopLeft);
        item.setPosition({toGuide.dx(), toGuide.dy()});
        item.setScale(std::sqrt(std::abs(toGuide.determinant())));
        item.setRotation(qRadiansToDegrees(std::atan2(toGuide.m12(), toGuide.m11())));
        item.setOpacity(opacity * layer->opacity());
        item.setVisible(one.holder->isVisible());
    }
}

void Stage::Refit() {
    // At least one pixel each way, so that a window without size does not lead to an empty screen.
    const Vec2 screen = FromQt(QSizeF(window->size().expandedTo({1, 1})));
    const ScreenFit fit = CanvasScalerHelper::UpdateCanvasScaler(screen);
    const QSizeF size(fit.canvasSize.x, fit.canvasSize.y);
    // Includes the device's pixel ratio, which Qt applies to the canvas by itself: a fit of 1.5 at
    // a ratio of 2 gives rasters a scale of 3.
    const qreal scale = fit.scale * window->effectiveDevicePixelRatio();
    canvas->setPosition(ToQt(fit.corner));
    canvas->setClip(fit.corner != Vec2{});
    // The corner can move without a change of size or scale, so it is set above, before this early
    // return.
    if (size == canvas->size() && scale == pixelScale) {
        return;
    }
    pixelScale = scale;
    sprites.FitCacheTo(scale);
    canvas->setScale(fit.scale);
    canvas->setSize(size);
    // Goes through the canvas's children and not `layers`, so that the input lock is resized as
    // well.
    for (QQuickItem* layer : canvas->childItems()) {
        layer->setSize(size);
    }
    ForEach<QuadItem>(*canvas, [](QuadItem& item) { item.update(); });
    Guarded([&] { display.resized(); });
}

void Stage::FollowLanguage() {
    if (std::exchange(language, CurrentLanguage()) != CurrentLanguage()) {
        // The texts are renewed before the labels are measured, or the labels would keep the sizes
        // of the old language.
        templates.RefreshTexts();
        ForEach<LabelItem>(*canvas, [](LabelItem& label) { label.Measure(); });
    }
}

} // namespace varnok
