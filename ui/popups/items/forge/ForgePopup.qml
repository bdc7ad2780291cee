import QtQuick
import Varnok

// The forge: a box of each main type of equipment.
Dialog {
    title: Texts.ex(TextId.ForgeTitle)
    panelWidth: 900
    panelHeight: 500
    dark: true

    // The coins that buy boxes sit in the panel's first line, beside the intro, so that they are not dimmed.
    Label {
        width: parent.width - gameBasicCoins.width - 24
        height: 30
        style: Theme.body
        text: Texts.ex(TextId.ForgeIntro)
    }
    GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
        y: -4
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        spacing: 24

        FaceButton {
            id: weaponButton

            width: 260
            height: 280
            face: Theme.darkFace

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                size: 180
                sprite: "EpicBoxWeapon"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 220
                width: 230
                centered: true
                style: Theme.name
                text: Texts.ex(TextId.ForgeWeapons)
            }
        }
        FaceButton {
            id: defenseButton

            width: 260
            height: 280
            face: Theme.darkFace

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                size: 180
                sprite: "EpicBoxDefense"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 220
                width: 230
                centered: true
                style: Theme.name
                text: Texts.ex(TextId.ForgeDefense)
            }
        }
        FaceButton {
            id: accessoryButton

            width: 260
            height: 280
            face: Theme.darkFace

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                size: 180
                sprite: "EpicBoxAccessory"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 220
                width: 230
                centered: true
                style: Theme.name
                text: Texts.ex(TextId.ForgeAccessories)
            }
        }
    }
    TextButton {
        id: compositeButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
        height: 56
        face: Theme.jadeFace
        icon: "Icon_Forge"
        text: Texts.ex(TextId.ForgeCompose)
    }
    Item {
        id: compositeSelectRoot

        anchors.fill: parent
        visible: false

        Dimmer {
            anchors.fill: parent
            anchors.margins: -28
        }
        Row {
            anchors.centerIn: parent
            spacing: 24

            TextButton {
                id: randomCompositeButton

                width: 240
                height: 64
                face: Theme.goldFace
                text: Texts.ex(TextId.ForgeRandomCompose)
            }
            TextButton {
                id: selectCompositeButton

                width: 240
                height: 64
                face: Theme.redFace
                text: Texts.ex(TextId.ForgeSelectCompose)
            }
        }
    }
}
