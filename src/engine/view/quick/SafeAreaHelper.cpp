/*
 * Lays an item over the safe part of its parent, and does so again whenever the parent's size, the
 * safe area or its own two settings change.
 */
#include "engine/view/quick/SafeAreaHelper.h"

#include "engine/view/quick/Stage.h"

namespace varnok {

void SafeAreaHelper::componentComplete() {
    QQuickItem::componentComplete();
    connect(this, &SafeAreaHelper::settingsChanged, this, &SafeAreaHelper::SetSafeArea);
    connect(parentItem(), &QQuickItem::widthChanged, this, &SafeAreaHelper::SetSafeArea);
    connect(parentItem(), &QQuickItem::heightChanged, this, &SafeAreaHelper::SetSafeArea);
    Stage::Current().safeAreaChanged.Add(*this, [this] { SetSafeArea(); });
    SetSafeArea();
}

void SafeAreaHelper::SetSafeArea() {
    const QRectF& safe = Stage::Current().SafeShare();
    const QSizeF whole = parentItem()->size();
    // A safe x of 0.1 in a parent 1000 wide gives 100; an axis not in use keeps the parent's full
    // length.
    setPosition({useHorizontal ? safe.x() * whole.width() : 0, useVertical ? safe.y() * whole.height() : 0});
    setSize({whole.width() * (useHorizontal ? safe.width() : 1), whole.height() * (useVertical ? safe.height() : 1)});
}

} // namespace varnok
