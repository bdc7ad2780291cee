import QtQuick
import Varnok

// One box of a main type: its picture, its rates, its free draw or cooldown, and its prices.
Item {
    width: 390
    height: 420

    Panel {
        anchors.fill: parent
    }
    Swash {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 300
        sprite: "Kit/SwashInk"
    }
    Label {
        id: boxNameText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 260
        height: 36
        centered: true
        style: Theme.name
    }
    IconButton {
        id: rateInfoButton

        x: parent.width - width - 12
        y: 8
        icon: "Icon_Info"
    }
    Picture {
        anchors.centerIn: boxImage
        width: 260
        height: 260
        sprite: "Kit/Glow"
    }
    Picture {
        id: boxImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 78
        width: 180
        height: 180
        fillMode: Picture.Fit
    }
    Item {
        id: freeBoxTimeRoot

        anchors.horizontalCenter: parent.horizontalCenter
        y: 268
        width: 220
        height: 34
        visible: false

        Pill {
            anchors.centerIn: parent
            icon: "Icon_Clock"
            text: freeBoxTimeText.text
        }
        Label {
            id: freeBoxTimeText

            visible: false
            width: 100
        }
    }
    Item {
        id: freeBoxFreeMentTextRoot

        anchors.horizontalCenter: parent.horizontalCenter
        y: 268
        width: 220
        height: 34
        visible: false

        Pill {
            anchors.centerIn: parent
            textColor: Theme.bonus
            text: Texts.ex(TextId.FreeDraw)
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 10

        FaceButton {
            id: price1Button

            property string text: ""

            width: 112
            height: 76
            face: Theme.jadeFace

            Label {
                anchors.centerIn: parent
                width: parent.width - 12
                centered: true
                style: Theme.button
                text: price1Button.text
                visible: text !== ""
            }

            Label {
                id: priceType1CountText

                x: 6
                y: 6
                width: parent.width - 12
                height: 28
                centered: true
                style: Theme.button
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: 4

                Icon {
                    id: priceType1Image

                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                }
                Label {
                    id: priceValue1Text

                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: 76
                    style: Theme.caption
                }
            }
        }
        FaceButton {
            id: price2Button

            width: 112
            height: 76
            face: Theme.goldFace

            Label {
                id: priceType2CountText

                x: 6
                y: 6
                width: parent.width - 12
                height: 28
                centered: true
                style: Theme.button
                color: price2Button.captionColor
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: 4

                Icon {
                    id: priceType2Image

                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                }
                Label {
                    id: priceValue2Text

                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: 76
                    style: Theme.caption
                    color: price2Button.captionColor
                }
            }
        }
        FaceButton {
            id: price3Button

            width: 112
            height: 76
            face: Theme.redFace

            Label {
                id: priceType3CountText

                x: 6
                y: 6
                width: parent.width - 12
                height: 28
                centered: true
                style: Theme.button
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: 4

                Icon {
                    id: priceType3Image

                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                }
                Label {
                    id: priceValue3Text

                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: 76
                    style: Theme.caption
                }
            }
        }
    }
}
