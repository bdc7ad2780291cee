import QtQuick
import Varnok

// One line of the chat: who said it, and what.
Item {
    width: 960
    height: 92

    Slot {
        x: 4
        y: 6
        size: 76

        Icon {
            id: costumeImage

            anchors.centerIn: parent
            size: 68
        }
    }
    Tappable {
        id: profileButton

        x: 92
        y: 4
        width: 600
        height: 30

        Row {
            height: parent.height
            spacing: Theme.gap

            Pill {
                id: rankText

                anchors.verticalCenter: parent.verticalCenter
                style: Theme.outlinedCaption
            }
            Pill {
                id: levelRoot

                anchors.verticalCenter: parent.verticalCenter
                text: Texts.ex(TextId.LevelNumber).replace("{0}", levelText.text)

                Label {
                    id: levelText

                    visible: false
                }
            }
            Label {
                id: nickNameText

                // As wide as the name, so that the title follows it.
                maxWidth: 260
                height: parent.height
                style: Theme.paperName
                size: 18
            }
            // A title is a ribbon, as wide as the lobby's.
            Picture {
                id: varnokTitleImage

                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 28
            }
        }
    }
    Card {
        id: contentBg

        x: 92
        y: 38
        width: 400
        height: 46

        Label {
            id: chatContent

            x: 14
            width: 780
            height: parent.height
            style: Theme.paperBody
        }
    }
    TextButton {
        id: blockButton

        anchors.right: parent.right
        y: 20
        width: 150
        height: Theme.buttonHeight
        face: Theme.redFace
        visible: false
    }
}
