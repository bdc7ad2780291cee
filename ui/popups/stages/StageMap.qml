import QtQuick
import Varnok

// A map's scenery in a gold line, cut to any shape.
Item {
    property alias sprite: _map.sprite
    property alias color: _map.color
    default property alias content: _content.data

    Rectangle {
        anchors.fill: parent
        color: Theme.goldDark
    }
    Item {
        id: _content
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        Picture {
            id: _map
            anchors.fill: parent
            fillMode: Picture.Cover
        }
    }
}
