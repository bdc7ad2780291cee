import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Dimmer {
        id: panelImage

        Icon {
            anchors.centerIn: stageAttributeImage
            size: 420
            sprite: "Kit/Rays"
            opacity: 0.6
        }
        Picture {
            id: _stroke
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 40
            width: 920
            height: 128
            sprite: "Kit/SwashRed"

            NumberAnimation on fill  {
                from: 0
                to: 1
                duration: 240
                easing.type: Easing.OutCubic
            }
        }
        Label {
            id: stageNameText
            anchors.centerIn: _stroke
            anchors.horizontalCenterOffset: -10
            maxWidth: 720
            style: Theme.banner
            size: 46
        }
        Icon {
            id: stageAttributeImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: _stroke.y - 128
            size: 116
        }
        Rule {
            anchors.horizontalCenter: parent.horizontalCenter
            y: _stroke.y + 144
            width: 480
        }
    }
}
