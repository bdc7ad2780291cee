import QtQuick
import Varnok

Dimmer {
    color: Theme.shade

    Item {
        id: levelUpDirectionRoot
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: 480
        height: 480

        Picture {
            anchors.fill: parent
            sprite: "Kit/Rays"
            NumberAnimation on rotation  {
                from: 0
                to: 40
                duration: 1400
            }
        }
        SealButton {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -16
            size: 220
            enabled: false
            Label {
                y: 48
                width: parent.width
                centered: true
                style: Theme.heading
                outline: 2
                text: Texts.ex(TextId.LevelLabel)
            }
            Label {
                id: currentLevelText
                x: 40
                y: 68
                width: 140
                height: 96
                centered: true
                style: Theme.banner
                size: 68
                bottomColor: Theme.gold
            }
        }
        Swash {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 318
            width: 440
            height: 80
            centered: true
            style: Theme.banner
            text: Texts.ex(TextId.LevelUpBanner)
        }
    }
}
