import QtQuick
import Varnok

Tappable {
    property alias sprite: _face.sprite
    property alias text: _name.text

    width: 250
    height: 76
    scale: pressed ? 0.97 : 1

    Picture {
        id: _face

        anchors.fill: parent
        fillMode: Picture.Stretch
    }
    Label {
        id: _name

        anchors.fill: parent
        anchors.bottomMargin: 5
        style: Theme.button
        size: 24
        centered: true
    }
}
