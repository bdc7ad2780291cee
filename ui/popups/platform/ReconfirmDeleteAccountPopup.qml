import QtQuick
import Varnok

Dialog {
    title: Texts.builtin(BuiltinId.DeleteAccount)
    panelWidth: 620
    panelHeight: 350
    closable: false

    Label {
        id: reconfirmText

        width: parent.width
        height: 110
        style: Theme.paperBody
        size: 21
        rich: true
        wrap: true
        centered: true
    }
    TextField {
        id: inputField

        y: 122
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        maximumLength: 40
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
            face: Theme.redFace
        }
    }
}
