import QtQuick
import Varnok

Picture {
    id: stageLineBgImage

    width: 880
    height: 108
    sprite: "Kit/Card"

    Picture {
        id: stageNumberBgImage
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 56
        sprite: "Kit/White"

        Label {
            id: stageNumberText
            anchors.fill: parent
            centered: true
            style: Theme.outlined
            size: 22
        }
    }
    Row {
        x: 300
        anchors.verticalCenter: parent.verticalCenter
        spacing: 48

        StagePassBase {
            id: stagePassFree
        }
        StagePassBase {
            id: stagePassPurchase
        }
    }
}
