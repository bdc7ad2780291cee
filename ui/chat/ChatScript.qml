import QtQuick
import Varnok

// The chat window's input line and its send button.
Item {
    TextField {
        id: publicMessageInputField

        anchors.left: parent.left
        anchors.right: sendButton.left
        anchors.rightMargin: Theme.gap
        height: parent.height
        maximumLength: 50
        placeholder: Texts.ex(TextId.ChatInputHint)
    }
    TextButton {
        id: sendButton

        anchors.right: parent.right
        width: 160
        height: parent.height
        face: Theme.jadeFace
        text: Texts.ex(TextId.ChatSend)
    }
}
