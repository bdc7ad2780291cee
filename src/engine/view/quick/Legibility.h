#pragma once

#include <string>
#include <vector>

#include <QQuickItem>

namespace varnok {

/// Every text on the screen that a player cannot read whole, a line each: one smaller than the least caption, one cut
/// off by a box that clips it or by the edge of the screen, one that something drawn after it covers or touches,
/// another text included, and one without an outline that hardly stands out from what is drawn under it. What lies
/// under a popup's veil is left out, and so are clipped rows of a list. A popup may lie over another layer's texts,
/// but what stays over the scene, as the chat's bars do, may not.
/// `screen` is the part of the canvas that the window shows.
std::vector<std::string> FindIllegibleTexts(QQuickItem& canvas, const QRectF& screen);

} // namespace varnok
