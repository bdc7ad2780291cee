import QtQuick
import Varnok

Dialog {
    panelWidth: 560
    panelHeight: 400

    Label {
        id: titleText
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        height: 32
        centered: true
        style: Theme.paperName
        text: Texts.ex(TextId.DailyGemTitle)
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 480
        height: 28
        centered: true
        style: Theme.paperBody
        text: Texts.ex(TextId.DailyGemOnce)
    }
    Slot {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        size: 120
        interactable: false
        grey: false

        Icon {
            id: coinImage
            anchors.centerIn: parent
            size: 72
        }
        Label {
            id: coinValue
            anchors.bottom: parent.bottom
            width: parent.width
            height: 28
            centered: true
            style: Theme.outlined
        }
    }
    TextButton {
        id: gainButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        height: Theme.buttonHeight
        face: Theme.jadeFace
        text: Texts.ex(TextId.DailyGemCollect)

        ContentsLock {
            id: contentsLock
        }
    }
}
