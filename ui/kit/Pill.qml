import QtQuick
import Varnok

// A short note on a dark lozenge that is as wide as its text.
Picture {
    property alias icon: _line.icon
    property alias text: _line.text
    property alias rich: _line.rich
    property alias style: _line.style
    property alias textColor: _line.color

    width: _line.width + 22
    height: 28
    sprite: "Kit/PillPlain"

    IconLabel {
        id: _line

        anchors.centerIn: parent
        spacing: 4
        iconSize: parent.height - 6
        style: Theme.caption
    }
}
