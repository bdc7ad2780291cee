import QtQuick
import Varnok

Card {
    width: 590
    height: 588
    visible: false

    ForceDetails {
        id: forceDetails
        anchors.fill: parent
        anchors.margins: 15
        anchors.bottomMargin: 84
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 58

        IconButton {
            id: backButton
            icon: "Icon_Back"
        }
        TextButton {
            id: equipmentButton
            anchors.centerIn: parent
            width: 240
            height: parent.height
            face: Theme.jadeFace
            text: Texts.ex(TextId.Equip)
        }
        TextButton {
            id: clearButton
            anchors.fill: equipmentButton
            visible: false
            text: Texts.ex(TextId.Unequip)
        }
    }
}
