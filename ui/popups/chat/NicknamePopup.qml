import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.YourName)
    panelWidth: 620
    panelHeight: 350
    closable: false

    Label {
        y: 4
        width: parent.width
        height: 48
        text: Texts.ex(TextId.NameQuestion)
        style: Theme.paperName
        centered: true
    }
    TextField {
        id: inputField

        y: 66
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 60
        maximumLength: 24
        placeholder: Texts.ex(TextId.EnterNickname)
        centered: true
    }
    Label {
        y: 136
        width: parent.width
        height: 50
        text: Texts.ex(TextId.NicknameRules)
        style: Theme.paperCaption
        size: 16
        wrap: true
        centered: true
    }
    TextButton {
        id: okButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        height: 60
        face: Theme.jadeFace
        text: Texts.ex(TextId.ConfirmName)
    }
}
