import QtQuick
import Varnok

// What a stage takes from the hero. The ground is dark enough for the warning red over a pale moon or mist, and
// ends with the longest line.
Item {
    width: _lines.x + _lines.width + 14
    height: _lines.height + 12

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.dim
    }
    Icon {
        x: 6
        y: 6
        size: 28
        sprite: "Icon_Warning"
    }
    Column {
        id: _lines
        x: 40
        y: 6
        spacing: 2

        Label {
            id: debuffListText0
            height: 24
            maxWidth: 330
            style: Theme.outlinedCaption
            color: Theme.warning
        }
        Label {
            id: debuffListText1
            height: 24
            maxWidth: 330
            style: Theme.outlinedCaption
            color: Theme.warning
        }
    }
}
