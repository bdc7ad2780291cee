#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include "base/Language.h"
#include "engine/view/Display.h"
#include "engine/view/Node.h"
#include "engine/view/quick/SpriteLibrary.h"
#include "engine/view/quick/TemplateLibrary.h"

namespace varnok {

/// The clock of the templates' own animations, which moves only when it is told to.
class DecorationClock : public QAnimationDriver {
public:
    void Pass(double seconds) { now += seconds; }

    /// Moves the animations up to the time that has passed.
    void CatchUp();

private:
    qint64 elapsed() const override;
    void start() override;

    double now = 0;
    double startedAt = 0;
};

/// The Qt side of the Display: the window, the canvas in it and the layers on that.
class Stage : public QObject {
public:
    Stage(Display& display, const DisplayOptions& options);
    ~Stage() override;

    /// That of the one living Display.
    static Stage& Current();

    SpriteLibrary& Sprites() { return sprites; }
    TemplateLibrary& Templates() { return templates; }
    QQuickWindow& Window() { return *window; }
    QQuickItem& Canvas() { return *canvas; }
    QQuickItem& LayerItem(Layer layer) { return *layers.at(static_cast<size_t>(layer)); }
    bool IsLayer(const QQuickItem& item) const { return item.parentItem() == canvas.get(); }

    bool IsSoftware() const { return software; }
    /// Screen pixels to a canvas pixel.
    qreal PixelScale() const { return pixelScale; }
    Vec2 ToCanvas(QPointF scenePoint) const;

    /// The safe area, in shares of the screen.
    const QRectF& SafeShare() const { return safeShare; }
    void SetSafeShare(const QRectF& share);

    void SetInputLocked(bool locked) { inputLock->setVisible(locked); }
    bool IsInputLock(const QQuickItem& item) const { return &item == inputLock; }
    /// False under the input lock, and for a widget that is being destroyed.
    bool TakesInput(const QQuickItem& item) const;

    void RunWindow(const std::function<bool()>& tick);
    void OnStepped();
    /// Without a window it does nothing: nobody looks meanwhile.
    void DrawWhileHeld();

    // Without a window.
    void Resize(QSize size);
    /// Brings animations and layout up to date, after letting that much time pass for the animations.
    void CatchUp(double seconds = 0);
    const QImage& DrawFrame();
    /// Paints the whole picture again as it stands, without letting time pass, into an image of its own.
    QImage DrawStillFrame();

    /// Finds what in a new copy lies over the chat's bars (`liesOverChat`), which `FollowLifted` keeps in the guide's
    /// layer while its holder lies below that layer.
    void NoteLifted(QQuickItem& copy);

    /// For whatever brings its picture up to date only when it is going to be seen.
    Signal<> aboutToDraw;
    Signal<> safeAreaChanged;

private:
    bool eventFilter(QObject*, QEvent* event) override;
    /// Tells the game of a change of the window, at once or, while it is held, at the start of the next step.
    void Tell(std::function<void()> news);
    void OnPress(QPointF scenePoint);
    bool OnKey(const QKeyEvent& key);

    void MakeLayers();
    void Refit();
    void FollowLanguage();
    void AnimateWindow(double seconds);
    /// Draws each lifted item where its holder would have drawn it.
    void FollowLifted();

    Display& display;
    const bool software;
    DecorationClock decorationClock;
    SpriteLibrary sprites;
    TemplateLibrary templates;
    /// Only without a window, as is the frame that it draws into.
    std::unique_ptr<QQuickRenderControl> renderControl;
    QImage frame;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;
    std::vector<QQuickItem*> layers;
    QQuickItem* inputLock = nullptr;
    /// An item that lies over the chat's bars, and the item that holds it in its template.
    struct Lifted {
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> holder;
    };
    std::vector<Lifted> lifted;

    qreal pixelScale = 1;
    QRectF safeShare{0, 0, 1, 1};
    LanguageState language = CurrentLanguage();
    int64_t steps = 0;
    int64_t ticksSinceInput = 0;
    bool minimised = false;
    /// Inside a step that waits.
    bool held = false;
    QElapsedTimer sinceHeldDrawing;
};

} // namespace varnok
