/*
 * Converts text, colours, points, sizes and rectangles between the engine's types and Qt's;
 * coordinates narrow from qreal to float on the way back.
 */
#pragma once

#include <string_view>

#include <QColor>
#include <QRectF>
#include <QString>

#include "engine/Geometry.h"

namespace varnok {

inline QString ToQt(std::string_view text) {
    // The length is passed along, so the view needs no terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline QPointF ToQt(Vec2 point) {
    return {point.x, point.y};
}

inline Vec2 FromQt(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Vec2 FromQt(QSizeF size) {
    return FromQt(QPointF(size.width(), size.height()));
}

inline Rect FromQt(const QRectF& rect) {
    return {FromQt(rect.topLeft()), FromQt(rect.size())};
}

} // namespace varnok
