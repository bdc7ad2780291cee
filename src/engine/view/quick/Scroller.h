#pragma once

#include <QQuickItem>

namespace varnok {

/// The position of a Flickable along the one direction in which it scrolls.
class Scroller {
public:
    static constexpr const char* kClassName = "QQuickFlickable";

    explicit Scroller(QQuickItem& view);

    qreal Offset() const;
    /// The largest offset.
    qreal Range() const;
    /// Stops a flick, and stays within the range.
    void SetOffset(qreal offset) const;

    /// The offset at which an item inside it is at the start of the view.
    qreal StartOf(const QQuickItem& item) const;

    /// Scrolls no further than it takes to show all of the item.
    void Reveal(const QQuickItem& item) const;

private:
    qreal LengthOf(const QQuickItem& item) const { return horizontal ? item.width() : item.height(); }

    QQuickItem& view;
    bool horizontal;
};

} // namespace varnok
