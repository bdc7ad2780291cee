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
    // The name is in its grade's colour, some of which are too pale or too dark for paper: it lies on ink.
    Picture {
        y: 80
        width: parent.width
        height: 60
        sprite: "Kit/PillPlain"
    }
    Label {
        id: itemNameText

        x: 4
        y: 82
        width: parent.width - 8
        height: 56
        centered: true
        wrap: true
        style: Theme.caption
    }
}
