import QtQuick
import Varnok

// The players whose lines the chat drops, each with a way back.
Item {
    TextButton {
        id: blockListButton

        anchors.right: parent.right
        width: 140
        height: 44
        face: Theme.darkFace
        text: Texts.ex(TextId.ChatBlockList)
    }
    Panel {
        id: blockListPanel

        anchors.right: parent.right
        y: 52
        width: 380
        height: parent.height - 118
        visible: false

        ScrollList {
            id: blockListRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.bottomMargin: 60
        }
        Label {
            id: emptyText

            anchors.centerIn: parent
            width: 340
            height: 40
            centered: true
            style: Theme.body
            text: Texts.ex(TextId.ChatBlockListEmpty)
        }
        TextButton {
            id: blockListCloseButton

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: 160
            height: 44
            face: Theme.darkFace
            text: Texts.ex(TextId.Ok)
        }
    }
}
