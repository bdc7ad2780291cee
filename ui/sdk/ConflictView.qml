import QtQuick
import Varnok

Dialog {
    title: Texts.builtin(BuiltinId.ChoosePlayer)
    panelWidth: 820
    panelHeight: 520

    Label {
        width: parent.width
        height: 44
        style: Theme.paperBody
        size: 19
        text: Texts.builtin(BuiltinId.AccountConflict)
        centered: true
        visible: faultText.text === ""
    }
    SdkFaultLine {
        id: faultText
    }
    Card {
        y: 52
        width: 372
        height: parent.height - y

        Swash {
            y: 14
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "Kit/SwashJade"
            text: Texts.builtin(BuiltinId.OnThisDevice)
            centered: true
        }
        Label {
            id: currentPlayerText

            y: 66
            width: parent.width
            style: Theme.paperName
            centered: true
        }
        Icon {
            y: 112
            anchors.horizontalCenter: parent.horizontalCenter
            size: 104
            sprite: "Icon_Account"
        }
        Label {
            id: guestWarning

            x: 24
            y: 226
            width: parent.width - 48
            height: 66
            style: Theme.paperBody
            color: Theme.vermilion
            text: Texts.builtin(BuiltinId.GuestConflictWarning)
            wrap: true
            centered: true
        }
        TextButton {
            id: keepButton

            y: parent.height - height - 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 60
            face: Theme.jadeFace
            text: Texts.builtin(BuiltinId.KeepThisOne)
        }
    }
    Card {
        x: parent.width - width
        y: 52
        width: 372
        height: parent.height - y

        Swash {
            y: 14
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "Kit/SwashInk"
            text: Texts.builtin(BuiltinId.InTheAccount)
            centered: true
        }
        Label {
            id: otherPlayerText

            y: 66
            width: parent.width
            style: Theme.paperName
            centered: true
        }
        Icon {
            y: 112
            anchors.horizontalCenter: parent.horizontalCenter
            visible: summaryList.children.length === 0
            size: 104
            sprite: "Icon_Account"
        }
        Column {
            id: summaryList

            y: 110
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
        }
        TextButton {
            id: switchButton

            y: parent.height - height - 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 60
            face: Theme.redFace
            text: Texts.builtin(BuiltinId.SwitchPlayer)
        }
    }
    SdkBusyCover {
        id: busyCover
    }
}
