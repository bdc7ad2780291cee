import QtQuick
import Varnok

// A text in one of the theme's styles. Given a width or a height, it shrinks to stay inside.
PaintedText {
    property var style: Theme.body
    property bool centered: false

    size: style.size
    serif: style.serif
    color: style.color
    outline: style.outline
    outlineColor: Theme.ink
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
