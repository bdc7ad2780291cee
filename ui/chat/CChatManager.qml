import QtQuick
import Varnok

// The chat in its three sizes: the lobby's bar, the smaller bar of the stages and the raid, and the chat window.
// The bars keep to the foot of the screen, however tall it is. In a stage the small bar stands right of the blessings
// and their note; in the raid, whose foot is free on the left, it goes lower, below the members' opened stats.
Item {
    // The raid lays out its foot differently from the other stages.
    property bool inRaid: false
    // The bars stay over the scene: the gallery checks the scene's texts against them.
    property bool liesOverScene: true

    anchors.fill: parent

    Item {
        id: simpleChatRoot

        x: Theme.margin
        y: parent.height - 130
        width: 540
        height: 42

        Tappable {
            id: openChatButton

            anchors.fill: parent
        }
        Picture {
            anchors.fill: parent
            sprite: "Kit/PillPlain"

            Label {
                id: rankText

                x: 14
                width: 64
                height: parent.height
                centered: true
                style: Theme.outlinedCaption
                color: Theme.gold
            }
            Label {
                id: chatText

                x: 84
                width: parent.width - 98
                height: parent.height
                style: Theme.outlined
            }
        }
    }
    Item {
        id: smallChatRoot

        x: parent.inRaid ? Theme.margin : 264
        y: parent.height - (parent.inRaid ? 74 : 142)
        width: parent.inRaid ? 460 : 356
        height: 34

        Tappable {
            id: smallOpenChatButton

            anchors.fill: parent
        }
        Picture {
            anchors.fill: parent
            sprite: "Kit/PillPlain"
            opacity: 0.85

            Label {
                id: smallRankText

                x: 10
                width: 54
                height: parent.height
                centered: true
                style: Theme.outlinedCaption
                color: Theme.gold
            }
            Label {
                id: smallChatText

                x: 68
                width: parent.width - 80
                height: parent.height
                style: Theme.outlinedCaption
            }
        }
    }
    Dimmer {
        id: chatRoot

        Picture {
            id: chatPanel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 8
            width: 1040
            height: 640
            sprite: "Kit/Dialog"

            Item {
                anchors.fill: parent
                anchors.margins: 28
                anchors.topMargin: 52

                Label {
                    id: currentChannelText

                    width: 220
                    height: 44
                    style: Theme.paperName
                }
                ChatScroll {
                    id: chatScroll

                    anchors.fill: parent
                    anchors.topMargin: 52
                    anchors.bottomMargin: 66
                }
                ChatScript {
                    id: chatScript

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: Theme.buttonHeight
                }
                ChannelController {
                    id: channelController

                    anchors.fill: parent
                }
                ChatBlockUserController {
                    id: blockUserController

                    anchors.fill: parent
                }
            }
            Picture {
                y: -20
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(260, chatTitleText.width + 120)
                height: 60
                sprite: "Kit/SwashRed"

                Label {
                    id: chatTitleText

                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -6
                    style: Theme.title
                    text: Texts.ex(TextId.ChatTitle)
                }
            }
            CloseButton {
                id: closeButton

                x: parent.width - width + 12
                y: -16
                width: 52
            }
        }
    }
}
