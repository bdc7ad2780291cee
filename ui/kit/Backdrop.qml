import QtQuick
import Varnok

// Scenery that fills its parent. Behind a whole screen it keeps its own scale, so things can be placed on it.
Picture {
    anchors.fill: parent
    fillMode: width >= Theme.canvasWidth ? Picture.Bleed : Picture.Cover
}
