import QtQuick
import Varnok

// Under the boss's health: the stage's name and the time left; the auto-battle seal in the corner.
Item {
    anchors.fill: parent

    Label {
        id: stageNameText
        anchors.right: remainTimeGageFillImage.left
        anchors.rightMargin: 30
        anchors.verticalCenter: remainTimeGageFillImage.verticalCenter
        width: 260
        height: 28
        horizontalAlignment: Text.AlignRight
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
