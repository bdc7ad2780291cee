import QtQuick
import Varnok

Column {
    width: 590
    height: 588
    spacing: 6

    Swash {
        id: slotsTitleText
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        centered: true
        style: Theme.heading
    }
    ForceEquipmentInfo {
        id: slot1
        width: parent.width
    }
    ForceEquipmentInfo {
        id: slot2
        width: parent.width
    }
    ForceEquipmentInfo {
        id: slot3
        width: parent.width
    }
    ForceEquipmentInfo {
        id: slot4
        width: parent.width
    }
}
