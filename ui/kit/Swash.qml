import QtQuick
import Varnok

// A brush stroke, with or without a text on it.
Picture {
    property alias icon: _line.icon
    property alias iconSize: _line.iconSize
    property alias text: _line.text
    property alias rich: _line.rich
    property alias style: _line.style
    property bool centered: false

    width: 300
    height: 44
    sprite: "Kit/SwashInk"

    IconLabel {
        id: _line

        x: parent.centered ? (parent.width - width) / 2 - 8 : icon ? 20 : 32
        anchors.verticalCenter: parent.verticalCenter
        maxWidth: parent.width - (icon ? 56 : 72)
        iconSize: parent.height * 0.73
        style: Theme.name
    }
}
