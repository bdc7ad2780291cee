import QtQuick
import Varnok

// A kind of item: its frame and picture, and its name below.
Item {
    width: 96
    height: 126

    Picture {
        id: itemMinGradeBgImage

        width: 84
        height: 84
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "Item_Slot_None"

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 56
        }
        LockCover {
            id: lockCover

            visible: false
        }
    }
    Label {
        id: itemNameText

        y: 88
        width: parent.width
        height: 36
        centered: true
        wrap: true
        style: Theme.caption
        outline: 2
    }
}
