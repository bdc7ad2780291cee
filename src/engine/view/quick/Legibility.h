#pragma once

#include <string>
#include <vector>

#include <QQuickItem>

namespace varnok {

/// Every text on the screen that a player cannot read whole, a line each: one smaller than the least caption, one cut
/// off by a box that clips it or by the edge of the screen, and one that something drawn after it covers or touches,
/// another text included. What lies under a popup's veil is left out, and so are clipped rows of a list.
/// `screen` is the part of the canvas that the window shows.
std::vector<std::string> FindIllegibleTexts(QQuickItem& canvas, const QRectF& screen);

} // namespace varnok
