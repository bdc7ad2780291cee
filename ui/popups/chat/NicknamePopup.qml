import QtQuick
import Varnok

Dialog {
    title: Texts.ex(1920)
    panelWidth: 620
    panelHeight: 350
    closable: false

    Label {
        y: 4
        width: parent.width
        height: 48
        text: Texts.ex(1921)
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
        placeholder: Texts.ex(1922)
        centered: true
    }
    Label {
        y: 136
        width: parent.width
        height: 50
        text: Texts.ex(1923)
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
        text: Texts.ex(1924)
    }
}
