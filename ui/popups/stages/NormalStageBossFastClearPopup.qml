import QtQuick
import Varnok

Dimmer {
    property alias note: _note.text

    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
    Item {
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: 720

        ResultBanner {
            id: titleImage
            x: 320
            y: 40
            text: stageNameText.text
        }
        Label {
            id: stageNameText
            visible: false
        }
        Pill {
            id: _note
            anchors.horizontalCenter: parent.horizontalCenter
            y: 264
            height: 36
            icon: "Icon_Sweep"
            style: Theme.body
            text: Texts.ex(TextId.Swept)
        }
        RewardBoard {
            id: rewardBoard
            anchors.horizontalCenter: parent.horizontalCenter
            y: 316
        }
        TextButton {
            id: closeButton
            x: 520
            y: 576
            width: 240
            height: 68
            face: Theme.jadeFace
            text: Texts.ex(TextId.Ok)
        }
    }
}
