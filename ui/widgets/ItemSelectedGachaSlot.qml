import QtQuick
import Varnok

// A kind of equipment in a select box: its frame, picture and name.
Item {
    width: 140
    height: 160

    Picture {
        id: itemMinGradeBgImage

        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
        height: 112
        sprite: "Item_Slot_None"

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 74
        }
        LockCover {
            id: lockCover

            visible: false
        }
    }
    Swash {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        width: 140
        height: 44
        sprite: "Kit/SwashInk"
    }
    Label {
        id: itemNameText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        width: 132
        height: 44
        centered: true
        wrap: true
        size: 14
    }
    Tappable {
        id: button

        anchors.fill: parent
    }
}
