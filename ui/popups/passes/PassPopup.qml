import QtQuick
import Varnok

Dialog {
    panelWidth: 960
    panelHeight: 640

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tab {
            id: categoryButton0
            width: 200
        }
        Tab {
            id: categoryButton1
            width: 200
        }
        Tab {
            id: categoryButton2
            width: 200
        }
        Tab {
            id: categoryButton3
            width: 200
        }
    }
    Row {
        x: Theme.gap
        y: 60
        spacing: Theme.gap

        TextButton {
            id: passSubButton0
            width: 140
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.goldFace
        }
        TextButton {
            id: passSubButton1
            width: 140
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.goldFace
        }
        TextButton {
            id: passSubButton2
            width: 140
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.goldFace
        }
        TextButton {
            id: passSubButton3
            width: 140
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.goldFace
        }
        TextButton {
            id: passSubButton4
            width: 140
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.goldFace
        }
    }
    // Each track's header over its column of rewards: the pass's medallion on its glow, and the track's name.
    Row {
        x: 287
        y: 105
        spacing: 10

        Row {
            spacing: 4

            Item {
                width: 42
                height: 42

                Picture {
                    id: freeBgImage
                    anchors.centerIn: parent
                    width: 58
                    height: 58
                }
                Icon {
                    id: freeImage
                    anchors.centerIn: parent
                    size: 42
                }
            }
            Label {
                width: 88
                height: 42
                style: Theme.paperName
                size: 18
                text: Texts.ex(TextId.PassFreeTrack)
            }
        }
        Row {
            spacing: 4

            Item {
                width: 42
                height: 42

                Picture {
                    id: purchaseBgImage
                    anchors.centerIn: parent
                    width: 58
                    height: 58
                }
                Icon {
                    id: purchaseImage
                    anchors.centerIn: parent
                    size: 42
                }
            }
            Label {
                width: 88
                height: 42
                style: Theme.paperName
                size: 18
                text: Texts.ex(TextId.PassPaidTrack)
            }
        }
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 148

        ScrollList {
            id: stepRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
