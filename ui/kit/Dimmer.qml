import QtQuick
import Varnok

// Darkens all that lies under it, and keeps taps from it.
Blocker {
    property alias color: _shade.color

    anchors.fill: parent

    Rectangle {
        id: _shade

        anchors.fill: parent
        color: Theme.dim
    }
}
