import QtQuick
import Varnok

Dimmer {
    color: Theme.clear

    Rectangle {
        id: cover

        anchors.fill: parent
        color: Theme.black
    }
}
