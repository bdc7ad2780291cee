import QtQuick
import Varnok

// A paper card: a row of a list, or a tile.
Picture {
    id: _card

    // It keeps inside the panel that holds it, clear of the panel's frame.
    readonly property bool liesWithin: true
    property bool selected: false
    property bool dimmed: false
    property bool wash: false

    height: Theme.rowHeight
    sprite: dimmed ? "Kit/CardDisabled" : selected ? "Kit/CardSelected" : "Kit/Card"

    Picture {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        visible: _card.wash
        width: Math.min(implicitWidth, _card.width - 12, (_card.height - 9) * implicitWidth / implicitHeight)
        height: width * implicitHeight / implicitWidth
        sprite: "Kit/Wash"
    }
}
