import QtQuick
import Varnok

Dialog {
    panelWidth: 560
    panelHeight: 412

    Icon {
        id: emblem

        x: 8
        y: 4
        size: 64
    }
    Label {
        x: 88
        width: parent.width - x
        height: 72
        style: Theme.paperBody
        size: 16
        color: Theme.textSecondary
        text: Texts.builtin(BuiltinId.NewAccountNote)
        wrap: true
    }
    Column {
        y: 88
        width: parent.width
        spacing: 12

        TextField {
            id: nameInput

            width: parent.width
            maximumLength: 64
            placeholder: Texts.builtin(BuiltinId.AccountName)
        }
        TextField {
            id: passphraseInput

            width: parent.width
            maximumLength: 256
            secret: true
            placeholder: Texts.builtin(BuiltinId.Passphrase)
        }
        SdkFaultLine {
            id: faultText
        }
    }
    TextButton {
        id: submitButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        height: 60
        face: Theme.jadeFace
        text: Texts.builtin(BuiltinId.Continue)
    }
    SdkBusyCover {
        id: busyCover
    }
}
