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
        width: 170
        height: 52
        sprite: "Kit/SwashInk"

        Label {
            id: stageNumberText
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 36
            centered: true
            style: Theme.name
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
