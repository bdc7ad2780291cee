import QtQuick
import Varnok

// A short note on a dark lozenge that is as wide as its text.
Picture {
    property alias icon: _line.icon
    property alias text: _line.text
    property alias rich: _line.rich
    property alias style: _line.style
    property alias textColor: _line.color
    // The widest that it grows; past it the text shrinks. 0 for no limit.
    property real maxWidth: 0

    width: _line.width + 22
    height: 28
    sprite: "Kit/PillPlain"

    IconLabel {
        id: _line

        anchors.centerIn: parent
        spacing: 4
        iconSize: parent.height - 6
        maxWidth: parent.maxWidth > 0 ? parent.maxWidth - 22 : 0
        style: Theme.caption
    }
}
