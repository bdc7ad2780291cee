import QtQuick
import Varnok

Card {
    id: _row

    property string background: "Legacy_Inactive"

    width: 500
    height: 84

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
    Label {
        id: nameText

        x: 96
        y: 10
        width: 390
        height: 30
        style: Theme.paperName
        outline: 2
    }
    Label {
        id: passiveText

        x: 96
        y: 46
        width: 390
        height: 26
        style: Theme.paperBody
    }
}
