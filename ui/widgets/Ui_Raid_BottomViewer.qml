import QtQuick
import Varnok

// Under the boss's health: the time left, and the stage's name below it; the auto-battle seal in the corner.
Item {
    anchors.fill: parent

    Label {
        id: stageNameText
        anchors.top: remainTimeGageFillImage.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: remainTimeGageFillImage.horizontalCenter
        width: 300
        height: 26
        centered: true
        style: Theme.outlined
        size: 17
    }
    ProgressBar {
        id: remainTimeGageFillImage
        y: 96
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 28
        width: 190
        height: 22
        sprite: "Kit/BarProgress"
        Icon {
            x: -22
            y: -5
            size: 32
            sprite: "Icon_Hourglass"
        }
        Label {
            id: remainTimeText
            anchors.fill: parent
            centered: true
            style: Theme.outlinedCaption
        }
    }
    AutoBattleButton {
        id: autoBattleButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
    }
}
