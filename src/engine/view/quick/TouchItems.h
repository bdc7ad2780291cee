#pragma once

#include <functional>

#include <QQuickItem>

#include "engine/view/Node.h"

namespace varnok {

/// `Blocker` in a template: keeps taps, drags and the wheel from whatever lies under it.
class BlockerItem : public QQuickItem {
    Q_OBJECT

public:
    explicit BlockerItem(QQuickItem* parent = nullptr);

private:
    void mousePressEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

/// `Tappable` in a template, and the base of every button. One that is not interactable still swallows the tap.
class TappableItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    TappableItem();

    bool IsInteractable() const { return interactable; }
    bool IsPressed() const { return pressed; }

    Action onClick;
    std::function<void(bool down)> onPressed;

Q_SIGNALS:
    void interactableChanged();
    void selectedChanged();
    void pressedChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void SetPressed(bool down);

    bool interactable = true;
    bool selected = false;
    bool pressed = false;
};

/// `DragArea` in a template.
class DragItem : public QQuickItem {
    Q_OBJECT

public:
    DragItem();

    std::function<void(DragArea::Phase phase, Vec2 position)> onDrag;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void Report(DragArea::Phase phase, QPointF scenePoint);

    /// Where the finger is, while it is down.
    std::optional<QPointF> finger;
};

/// Turns a signal of an item whose class Qt keeps private into a call.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// Replaces the sender's relay of that name. `signatures` are as the SIGNAL macro gives them.
    static void Attach(QObject& sender, const QString& name, std::initializer_list<const char*> signatures,
                       Action action);

private Q_SLOTS:
    void Fire();

private:
    using QObject::QObject;

    Action action;
};

} // namespace varnok
