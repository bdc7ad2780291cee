import QtQuick
import Varnok

Dimmer {
    Item {
        id: levelUpDirectionRoot
        anchors.centerIn: parent
        width: 520
        height: 620

        Picture {
            y: -80
            width: 520
            height: 520
            sprite: "Kit/Rays"
        }
        SealButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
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
            y: 258
            width: 440
            height: 80
            centered: true
            style: Theme.banner
            text: Texts.ex(TextId.LevelUpBanner)
        }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 362
            width: 340
            height: 124

            Label {
                y: 12
                width: parent.width
                centered: true
                style: Theme.heading
                text: Texts.ex(TextId.LevelReward)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                spacing: 12

                Icon {
                    id: levelUpRewardTypeImage
                    size: 60
                }
                Label {
                    id: levelUpRewardValueText
                    height: 60
                    maxWidth: 220
                    size: 28
                    color: Theme.price
                }
            }
        }
        TextButton {
            id: okButton
            anchors.horizontalCenter: parent.horizontalCenter
            y: 510
            width: 260
            height: Theme.tallButtonHeight
            face: Theme.jadeFace
            text: Texts.ex(TextId.ClaimLevelReward)
        }
    }
}
