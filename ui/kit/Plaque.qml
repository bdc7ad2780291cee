import QtQuick
import Varnok

// A name board that is as wide as its text.
Picture {
    property alias icon: _line.icon
    property alias text: _line.text
    property alias rich: _line.rich

    width: _line.width + 32
    height: 42
    sprite: "Kit/Plaque"

    IconLabel {
        id: _line

        anchors.centerIn: parent
        iconSize: 30
        style: Theme.heading
        size: 19
    }
}
