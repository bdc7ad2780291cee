import QtQuick
import Varnok

Slot {
    size: 96

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 52
        sprite: "Gem"
    }
    Label {
        id: rewardValueText
        x: 4
        y: 66
        width: 88
        height: 24
        centered: true
        style: Theme.outlined
    }
    Tappable {
        id: button
        anchors.fill: parent
    }
    Picture {
        id: lockPanel
        anchors.fill: parent
        sprite: "Kit/LockCover"

        Icon {
            id: lockImage
            anchors.centerIn: parent
            size: 40
            sprite: "Icon_Lock"
        }
        Icon {
            id: checkImage
            anchors.centerIn: parent
            size: 48
            sprite: "Icon_Check"
        }
    }
}
