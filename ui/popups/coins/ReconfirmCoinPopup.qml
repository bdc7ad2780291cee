import QtQuick
import Varnok

Dialog {
    panelWidth: 620
    panelHeight: 380
    closable: false
    wash: true

    Label {
        id: reconfirmText
        width: parent.width
        height: 116
        style: Theme.paperBody
        size: 21
        rich: true
        wrap: true
        centered: true
    }
    Row {
        id: gridRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
    }
    TextButton {
        id: cancelButton
        x: parent.width / 2 - 210
        anchors.bottom: parent.bottom
        width: 200
        height: 60
        face: Theme.darkFace
    }
    TextButton {
        id: okButton
        x: parent.width / 2 + 10
        anchors.bottom: parent.bottom
        width: 200
        height: 60
        face: Theme.jadeFace
    }
}
