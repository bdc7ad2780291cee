import QtQuick
import Varnok

// A language's name, and a switch that shows whether it is in use.
FaceButton {
    property alias sprite: _switch.sprite
    property alias text: _name.text

    width: 264
    height: Theme.tallButtonHeight
    face: Theme.darkFace

    Label {
        id: _name

        x: 24
        width: _switch.x - x
        height: parent.height
        style: Theme.button
        size: 24
    }
    Picture {
        id: _switch

        x: parent.width - width - 16
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 44
    }
}
