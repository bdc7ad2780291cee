import QtQuick
import Varnok

Dialog {
    panelWidth: 620
    panelHeight: 320
    closable: false
    wash: true

    Rule {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
    }
    Label {
        id: reconfirmText

        y: 16
        width: parent.width
        height: 172
        style: Theme.paperBody
        size: 21
        rich: true
        wrap: true
        centered: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 20

        TextButton {
            id: cancelButton

            width: 200
            height: 60
            face: Theme.darkFace
        }
        TextButton {
            id: okButton

            width: 200
            height: 60
            face: Theme.jadeFace
        }
    }
}
