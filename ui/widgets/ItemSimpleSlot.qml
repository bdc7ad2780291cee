import QtQuick
import Varnok

// A kind of item: its frame and picture, and its name below.
Item {
    width: 82
    height: 140

    Picture {
        id: itemMinGradeBgImage

        width: 76
        height: 76
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "Item_Slot_None"

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 50
        }
        LockCover {
            id: lockCover

            visible: false
        }
    }
    Label {
        id: itemNameText

        y: 80
        width: parent.width
        height: 60
        centered: true
        wrap: true
        style: Theme.caption
        outline: 2
    }
}
