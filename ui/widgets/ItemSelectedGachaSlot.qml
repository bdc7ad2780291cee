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
    // A long name takes two lines, which a brush's thin band would not hold: it lies on a lozenge of ink.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: 140
        height: 42
        sprite: "Kit/PillPlain"
    }
    Label {
        id: itemNameText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: 124
        height: 42
        centered: true
        wrap: true
        size: 14
    }
    Tappable {
        id: button

        anchors.fill: parent
    }
}
