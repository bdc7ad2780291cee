import QtQuick
import Varnok

// One required item of a group of the collection book.
Item {
    width: 96
    height: 96

    Picture {
        id: itemMinGradeBgImage

        anchors.fill: parent
        sprite: "Item_Slot_None"
    }
    Icon {
        id: itemImage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: 60
    }
    MingradeStarView {
        id: mingradeStarView

        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        size: 16
    }
    Label {
        id: itemLevelText

        x: 6
        y: parent.height - height - 4
        width: parent.width - 12
        horizontalAlignment: Text.AlignRight
        style: Theme.outlinedCaption
    }
    Picture {
        id: overlay

        anchors.fill: parent
        sprite: "Kit/White"
        color: "#88202020"

        Icon {
            id: completedMark

            anchors.centerIn: parent
            size: 48
            sprite: "Icon_Check"
        }
    }
    Tappable {
        id: slotButton

        anchors.fill: parent
    }
}
