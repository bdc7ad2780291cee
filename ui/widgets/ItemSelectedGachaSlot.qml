import QtQuick
import Varnok

// A kind of equipment in a select box: its frame, picture and name.
Item {
    width: 140
    height: 160

    Picture {
        id: minGradeBgImage

        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
        height: 112
        sprite: "Item_Slot_None"

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 74
        }
    }
    Swash {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: 140
        height: 40
        sprite: "Kit/SwashInk"
    }
    Label {
        id: itemNameText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 132
        height: 32
        centered: true
        size: 15
    }
    Tappable {
        id: button

        anchors.fill: parent
    }
}
