import QtQuick
import Varnok

Dialog {
    panelWidth: 540
    panelHeight: 300
    closable: false

    Icon {
        y: 8
        anchors.horizontalCenter: parent.horizontalCenter
        size: 80
        sprite: "Icon_Moon"
    }
    Label {
        y: 100
        width: parent.width
        height: 56
        style: Theme.paperName
        size: 26
        text: Texts.builtin(BuiltinId.QuitQuestion)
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
            text: Texts.builtin(BuiltinId.Cancel)
        }
        TextButton {
            id: quitButton

            width: 200
            height: 60
            face: Theme.redFace
            text: Texts.builtin(BuiltinId.Quit)
        }
    }
}
