import QtQuick
import Varnok

// The channel buttons of the chat window's head, and the list of channels over its lines.
Item {
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 150
        height: 44
        spacing: Theme.gap

        TextButton {
            id: channelListButton

            width: 170
            height: 44
            face: Theme.darkFace
            text: Texts.ex(TextId.ChatChannels)
        }
        TextButton {
            id: fastJoinButton

            width: 170
            height: 44
            face: Theme.jadeFace
            text: Texts.ex(TextId.ChatFastJoin)
        }
    }
    Panel {
        id: channelListRoot

        anchors.right: parent.right
        y: 52
        width: 380
        height: parent.height - 118
        visible: false

        ChannelGridScroll {
            id: channelRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
