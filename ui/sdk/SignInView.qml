import QtQuick
import Varnok

Dialog {
    title: Texts.builtin(BuiltinId.SignIn)
    panelWidth: 520
    panelHeight: _column.height + 80

    Column {
        id: _column

        width: parent.width
        spacing: 12

        Label {
            width: parent.width
            height: 48
            style: Theme.paperBody
            color: Theme.textSecondary
            text: Texts.builtin(BuiltinId.AccountPitch)
            wrap: true
            centered: true
        }
        Column {
            id: providerList

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }
        Rule {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
        }
        TextButton {
            id: guestButton

            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: Theme.tallButtonHeight
            face: Theme.redFace
            icon: "Icon_Guest"
            text: Texts.builtin(BuiltinId.PlayAsGuest)
        }
        SdkFaultLine {
            id: faultText

            visible: text !== ""
        }
    }
    SdkBusyCover {
        id: busyCover
    }
}
