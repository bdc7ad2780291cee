/*
 * Reads and moves a Flickable through its properties by name, along the one axis chosen in the
 * constructor.
 */
#include "engine/view/quick/Scroller.h"

namespace varnok {
namespace {

constexpr int kHorizontalFlick = 1;

} // namespace

Scroller::Scroller(QQuickItem& view)
    : view(view), horizontal(view.property("flickableDirection").toInt() == kHorizontalFlick) {}

qreal Scroller::Offset() const {
    return view.property(horizontal ? "contentX" : "contentY").toReal();
}

qreal Scroller::Range() const {
    return std::max(0.0, view.property(horizontal ? "contentWidth" : "contentHeight").toReal() - LengthOf(view));
}

void Scroller::SetOffset(qreal offset) const {
    QMetaObject::invokeMethod(&view, "cancelFlick");
    view.setProperty(horizontal ? "contentX" : "contentY", std::clamp(offset, 0.0, Range()));
}

qreal Scroller::StartOf(const QQuickItem& item) const {
    const QPointF corner = item.mapToItem(&view, {});
    return Offset() + (horizontal ? corner.x() : corner.y());
}

void Scroller::Reveal(const QQuickItem& item) const {
    const qreal start = StartOf(item);
    // The nearest offset that shows the item's end, but not past its start: from offset 0 in a
    // view of 100, an item from 150 to 180 gives 80. One longer than the view stops at its start.
    SetOffset(std::min(start, std::max(Offset(), start + LengthOf(item) - LengthOf(view))));
}

} // namespace varnok
