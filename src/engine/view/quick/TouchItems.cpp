/*
 * Turns Qt's mouse events and signals into callbacks. A tappable item tracks whether it is pressed
 * and clicks on release, a drag item reports phases with canvas positions, and a relay forwards
 * signals by name. Callbacks go through Call, which skips unset ones.
 */
#include "engine/view/quick/TouchItems.h"

#include "base/Log.h"
#include "engine/Guarded.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

/// Takes a copy, since the callee may set another callback.
template <class Callback, class... Arguments>
void Call(Callback callback, Arguments... arguments) {
    if (callback) {
        Guarded([&] { callback(arguments...); });
    }
}

} // namespace

// The buttons must be accepted for presses to arrive here; the empty handlers then leave the
// events accepted, so they go no further.
BlockerItem::BlockerItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
}

TappableItem::TappableItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &TappableItem::interactableChanged, this, [this] { SetPressed(false); });
}

void TappableItem::mousePressEvent(QMouseEvent*) {
    SetPressed(interactable);
}

void TappableItem::mouseMoveEvent(QMouseEvent* event) {
    // Sliding off releases the item and sliding back presses it again, so letting go outside is no
    // click.
    SetPressed(interactable && contains(event->position()));
}

void TappableItem::mouseReleaseEvent(QMouseEvent*) {
    // Decided before SetPressed clears the state and runs callbacks that may hide the item.
    const bool clicked = pressed && isVisible() && Stage::Current().TakesInput(*this);
    SetPressed(false);
    if (clicked) {
        LogInfo(fmt::format("Clicked {}", Describe(*this)));
        Call(onClick);
    }
}

void TappableItem::mouseUngrabEvent() {
    SetPressed(false);
}

void TappableItem::SetPressed(bool down) {
    if (std::exchange(pressed, down) != down) {
        Q_EMIT pressedChanged();
        Call(onPressed, down);
    }
}

DragItem::DragItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps a surrounding Flickable from taking over the drag.
    setKeepMouseGrab(true);
}

void DragItem::mousePressEvent(QMouseEvent* event) {
    Report(DragArea::Phase::Began, event->scenePosition());
}

void DragItem::mouseMoveEvent(QMouseEvent* event) {
    Report(DragArea::Phase::Moved, event->scenePosition());
}

void DragItem::mouseReleaseEvent(QMouseEvent* event) {
    Report(DragArea::Phase::Ended, event->scenePosition());
}

void DragItem::mouseUngrabEvent() {
    // An ungrab may follow a normal release, which has already cleared `finger`; this check
    // prevents a second Ended.
    if (finger) {
        Report(DragArea::Phase::Ended, *finger);
    }
}

void DragItem::Report(DragArea::Phase phase, QPointF scenePoint) {
    finger = phase == DragArea::Phase::Ended ? std::nullopt : std::optional(scenePoint);
    Call(onDrag, phase, Stage::Current().ToCanvas(scenePoint));
}

void SignalRelay::Attach(QObject& sender, const QString& name, std::initializer_list<const char*> signatures,
                         Action action) {
    // An existing relay keeps its connections and gets a new action, so one signal does not fire
    // twice.
    auto* relay = sender.findChild<SignalRelay*>(name, Qt::FindDirectChildrenOnly);
    if (!relay) {
        relay = new SignalRelay(&sender);
        relay->setObjectName(name);
        for (const char* signature : signatures) {
            connect(&sender, signature, relay, SLOT(Fire()));
        }
    }
    relay->action = std::move(action);
}

void SignalRelay::Fire() {
    Call(action);
}

} // namespace varnok
