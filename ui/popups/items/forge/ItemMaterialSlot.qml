import QtQuick
import Varnok

// A chosen material; a tap takes it out.
Item {
    width: 100
    height: 100

    Picture {
        id: itemMinGradeBgImage

        anchors.fill: parent
        sprite: "Item_Slot_None"
    }
    Icon {
        id: itemImage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: 64
    }
    MingradeStarView {
        id: mingradeStarView

        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        size: 17
    }
    Label {
        id: itemLevelText

        x: 6
        y: parent.height - height - 4
        width: parent.width - 12
        horizontalAlignment: Text.AlignRight
        style: Theme.outlinedCaption
    }
    Tappable {
        id: slotButton

        anchors.fill: parent
    }
}
