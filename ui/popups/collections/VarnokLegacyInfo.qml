import QtQuick
import Varnok

Card {
    id: _row

    property string background: "Legacy_Inactive"

    // A column of the list that holds it.
    width: parent && parent.columns > 0 ? Math.floor((parent.width - parent.spacing * (parent.columns - 1)) / parent.columns) : 500
    height: 84

    Tappable {
        id: explainButton

        anchors.fill: parent
    }
    // Where the bubble that explains the passive takes its place and size from.
    Item {
        id: explainAnchor

        anchors.fill: parent
    }
    Picture {
        x: 10
        y: 6
        width: 72
        height: 72
        sprite: _row.background

        Icon {
            id: markImage

            anchors.centerIn: parent
            size: 52
        }
    }
    // The name takes its grade's colour, which is too pale for paper: it lies on ink.
    Picture {
        x: 90
        y: 6
        width: parent.width - 104
        height: 38
        sprite: "Kit/SwashInk"

        Label {
            id: nameText

            x: 22
            width: parent.width - 60
            height: parent.height
            style: Theme.name
            size: 20
        }
    }
    Label {
        id: passiveText

        x: 96
        y: 46
        width: parent.width - 110
        height: 26
        style: Theme.paperBody
    }
}
