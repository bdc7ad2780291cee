import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Item {
        id: showRoot
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: parent.width
        height: 150

        Picture {
            anchors.fill: parent
            sprite: "Kit/BandRed"
            opacity: 0.92
        }
        Item {
            id: banner
            anchors.centerIn: parent
            width: 860
            height: parent.height
            Picture {
                y: 8
                width: parent.width
                height: 134
                sprite: "Kit/SwashInk"
            }
            Plaque {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -22
                icon: "Icon_Skull"
                text: Texts.ex(TextId.MightyFoe)
            }
            Label {
                id: bossNameText
                x: 90
                y: 26
                width: 680
                height: 58
                centered: true
                style: Theme.banner
                bottomColor: Theme.lantern
            }
            Label {
                id: bossDescText
                x: 90
                y: 82
                width: 680
                height: 40
                centered: true
                wrap: true
                style: Theme.outlined
                size: 19
            }
        }
    }
}
