import QtQuick
import Varnok

Dimmer {
    color: Theme.clear

    Rectangle {
        id: panelImage

        anchors.fill: parent
        color: Theme.ink
        opacity: 0

        Item {
            id: titleCard

            anchors.fill: parent

            Picture {
                anchors.centerIn: parent
                width: 900
                height: 420
                sprite: "Kit/Glow"
                fillMode: Picture.Stretch
                opacity: 0.22
            }
            Column {
                anchors.centerIn: parent
                spacing: 22

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 64
                    sprite: "Icon_Story"
                }
                Label {
                    id: titleText

                    width: 1000
                    style: Theme.banner
                    size: 52
                    bottomColor: Theme.gold
                    centered: true
                }
                Rule {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 520
                }
            }
        }
    }
    Picture {
        id: pageImage

        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: 720
        opacity: 0
    }
    Item {
        id: controls

        anchors.fill: parent
        visible: false
        opacity: 0

        Tappable {
            id: prevArea

            width: parent.width / 3
            height: parent.height
        }
        Tappable {
            id: nextArea

            x: prevArea.width
            width: parent.width - x
            height: parent.height
        }
        Tappable {
            id: completeArea

            anchors.fill: nextArea
        }
        TextButton {
            id: prevButton

            x: pageImage.x + Theme.margin
            y: nextButton.y
            width: nextButton.width
            height: nextButton.height
            face: Theme.darkFace
            text: Texts.ex(TextId.StoryBack)
        }
        TextButton {
            id: nextButton

            x: pageImage.x + pageImage.width - width - Theme.margin
            y: pageImage.y + 622
            width: 124
            height: 60
            text: Texts.ex(TextId.StoryNext)
        }
        TextButton {
            id: completeButton

            anchors.fill: nextButton
            face: Theme.jadeFace
            text: Texts.ex(TextId.StoryDone)
        }
    }
}
