import QtQuick
import Varnok

// Lights the edge of the card that it fills, and ticks its corner.
Picture {
    anchors.fill: parent
    anchors.margins: -3
    sprite: "Kit/Selection"

    Icon {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        size: 30
        sprite: "Kit/CheckOn"
    }
}
