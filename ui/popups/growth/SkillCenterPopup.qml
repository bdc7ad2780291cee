import QtQuick
import Varnok

// A training list, with the hero at its side below whatever `aside` holds.
FullScreen {
    property alias aside: _aside.data

    backdrop: "Scene/Menu"
    sideWidth: 204

    ScrollList {
        id: skillList

        anchors.fill: parent
        anchors.rightMargin: 6
        padding: 8
    }

    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    side: Item {
        anchors.fill: parent

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 214
            height: 220
            sprite: "Kit/Sunset"

            Item {
                id: heroView

                anchors.fill: parent
                clip: true
            }
        }
        Item {
            id: _aside

            x: 9
            y: 6
            width: parent.width - 2 * x
            height: parent.height - 230
        }
    }
}
