import QtQuick
import Varnok

// One blocked player.
Card {
    width: 360
    height: 60

    Label {
        id: blockUserNickNameText

        x: 16
        width: 180
        height: parent.height
        style: Theme.paperName
    }
    TextButton {
        id: unblockButton

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 44
        face: Theme.jadeFace
        text: Texts.ex(TextId.ChatUnblock)
    }
}
