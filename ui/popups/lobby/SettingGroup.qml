import QtQuick
import Varnok

// A column of the settings: a heading, and rows under it.
Inset {
    property alias title: _heading.text
    default property alias rows: _rows.data

    width: (parent.width - 2 * parent.spacing) / 3
    height: parent.height
    paper: true
    children: [
        Picture {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            width: parent.width - 12
            height: width * implicitHeight / implicitWidth
            sprite: "Kit/Wash"
        },
        Swash {
            id: _heading

            x: 6
            y: 8
            width: parent.width - 12
            centered: true
        },
        Column {
            id: _rows

            x: 6
            y: 58
            width: parent.width - 12
            spacing: 4
        }
    ]
}
