import QtQuick
import Varnok

// Scenery that fills its parent, cropped as the screen's shape requires.
Picture {
    anchors.fill: parent
    fillMode: Picture.Cover
}
