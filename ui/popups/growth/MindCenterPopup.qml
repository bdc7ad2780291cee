import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.MindTraining)
    icon: "Icon_Mind"
    backdrop: "Scene/Menu"
    sideWidth: 204
    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }
    side: Item {
        anchors.fill: parent

        Column {
            x: 12
            y: 44
            width: parent.width - 24
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 88
                sprite: "Icon_Mind"
            }
            Label {
                width: parent.width
                height: 84
                centered: true
                wrap: true
                text: Texts.ex(TextId.MindMotto)
                style: Theme.heading
            }
            Rule {
                width: parent.width
            }
            Label {
                width: parent.width
                height: 84
                centered: true
                wrap: true
                text: Texts.ex(TextId.MindNote)
                size: 15
            }
        }
        HeroAtSunset {
        }
    }

    ScrollList {
        id: mindStatList

        anchors.fill: parent
        anchors.rightMargin: 6
        padding: 8
    }
}
