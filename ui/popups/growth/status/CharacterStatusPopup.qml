import QtQuick
import Varnok

// The status sheet: who the hero is on the left, every stat on the right.
FullScreen {
    title: Texts.ex(TextId.StatusTitle)
    icon: "Icon_Account"
    backdrop: "Scene/Menu"
    sideWidth: 260
    side: Item {
        anchors.fill: parent

        Column {
            x: 14
            y: 20
            // Over the hero's picture, which the title button reaches.
            z: 1
            width: parent.width - 28
            spacing: 6

            Label {
                id: userNickNameText

                width: parent.width
                height: 30
                centered: true
                style: Theme.name
            }
            Label {
                id: userLevelText

                width: parent.width
                height: 26
                centered: true
                style: Theme.heading
            }
            ProgressBar {
                id: userExpProgressBar

                width: parent.width
                height: 22
            }
            Item {
                width: parent.width
                height: 22

                Label {
                    id: userExpText

                    width: parent.width * 0.62
                    height: parent.height
                    style: Theme.caption
                }
                Label {
                    id: userExpPercent

                    anchors.right: parent.right
                    width: parent.width * 0.36
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    style: Theme.caption
                    color: Theme.bonus
                }
            }
            Rule {
                width: parent.width
            }
            Label {
                id: battleScoreText

                width: parent.width
                height: 30
                centered: true
                style: Theme.heading
                color: Theme.price
            }
            Rule {
                width: parent.width
            }
            Label {
                width: parent.width
                height: 22
                centered: true
                style: Theme.caption
                color: Theme.textMuted
                text: Texts.ex(TextId.StatusFlyMove)
            }
            Label {
                id: flyMoveTitleText

                width: parent.width
                height: 26
                centered: true
                style: Theme.name
            }
            Label {
                id: flyMoveSubTitleText

                width: parent.width
                height: 44
                centered: true
                wrap: true
                style: Theme.caption
            }
            Picture {
                id: varnokTitleImage

                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 56
                fillMode: Picture.Fit
            }
            TextButton {
                id: varnokTitleButton

                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 48
                text: Texts.ex(TextId.StatusTitleButton)

                Badge {
                    id: varnokTitleBadge

                    visible: false
                }
            }
        }
        // The hero as he is dressed, at the foot of the panel.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 214
            height: 220
            sprite: "Kit/Sunset"

            Item {
                id: heroView

                anchors.fill: parent
                clip: true
            }
        }
    }

    ScrollList {
        id: statusList

        anchors.fill: parent
        anchors.rightMargin: 6
        padding: 8
        spacing: 10
    }
}
