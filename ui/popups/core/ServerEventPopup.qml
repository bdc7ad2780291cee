import QtQuick
import Varnok

Dialog {
    panelWidth: 640
    panelHeight: 360
    closable: false
    dark: true

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 56
        sprite: "Icon_Notice"
    }
    Label {
        id: serverEventText

        y: 64
        width: parent.width
        height: 164
        size: 21
        wrap: true
        centered: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 20

        IconButton {
            id: cafeButton

            icon: "Icon_Community"
            visible: false
        }
        TextButton {
            id: okButton

            width: 220
            height: 60
        }
    }
}
