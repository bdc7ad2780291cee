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
    Row {
        x: 300
        y: 118
        spacing: 24

        Repeater {
            model: [TextId.PassFreeTrack, TextId.PassPaidTrack]

            Label {
                width: 120
                height: 26
                centered: true
                style: Theme.paperName
                size: 18
                text: Texts.ex(modelData)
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
