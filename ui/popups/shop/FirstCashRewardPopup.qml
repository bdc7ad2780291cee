import QtQuick
import Varnok

Dialog {
    panelWidth: 620
    panelHeight: 500
    wash: true

    Label {
        id: localeText0
        width: parent.width
        centered: true
        style: Theme.paperName
        size: 26
        serif: true
    }
    Label {
        id: localeText1
        y: 40
        width: parent.width
        height: 48
        wrap: true
        centered: true
        style: Theme.paperBody
    }
    Icon {
        anchors.centerIn: costumeImage
        size: 220
        sprite: "Kit/Glow"
    }
    Icon {
        id: costumeImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        size: 150
    }
    Swash {
        id: costumeNameText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 252
        width: 360
        centered: true
    }
    Label {
        id: passiveExplainText
        y: 304
        width: parent.width
        height: 48
        wrap: true
        centered: true
        style: Theme.paperName
        size: 20
    }
    TextButton {
        id: goToShopButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        face: Theme.redFace
        icon: "Icon_Shop"
    }
}
