import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.MailTitle)
    panelWidth: 900
    panelHeight: 640

    Row {
        x: Theme.gap
        height: 40
        spacing: 4

        Label {
            height: 40
            style: Theme.paperName
            text: Texts.ex(TextId.MailCount)
        }
        Label {
            id: countText
            height: 40
            style: Theme.paperName
        }
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 520
        height: 40
        style: Theme.paperBody
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignRight
        text: Texts.ex(TextId.MailNote)
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 48
        anchors.bottomMargin: 70

        ScrollList {
            id: mailRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
        Label {
            id: emptyText
            anchors.centerIn: parent
            width: 600
            height: 40
            centered: true
            style: Theme.paperBody
            text: Texts.ex(TextId.MailEmpty)
        }
    }
    TextButton {
        id: allGainButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
        height: Theme.buttonHeight
        face: Theme.jadeFace
        text: Texts.ex(TextId.MailClaimAll)

        ContentsLock {
            id: allGainLock
            anchors.fill: parent
        }
    }
}
