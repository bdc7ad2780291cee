import QtQuick
import Varnok

// An item in the frame of its rarity, with its stars.
Picture {
    id: itemGradeBgImage

    property real size: 112

    width: size
    height: size
    sprite: "Item_Slot_None"

    Icon {
        id: itemImage

        anchors.centerIn: parent
        size: Math.round(itemGradeBgImage.size * 0.64)
    }
    MingradeStarView {
        id: mingradeStarView

        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        size: Math.round(itemGradeBgImage.size / 6)
    }
}
