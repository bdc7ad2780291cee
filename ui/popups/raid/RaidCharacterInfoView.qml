import QtQuick
import Varnok

// A member of the raid party: the costume worn by his style, and his weapon; or the place left empty.
Item {
    width: 150
    height: 170

    RaidEmptyPlace {
        id: emptyRoot

        visible: !characterRoot.visible
        style: Theme.body
    }

    Item {
        id: characterRoot
        anchors.fill: parent

        Icon {
            anchors.centerIn: parent
            size: 170
            sprite: "Kit/Glow"
            opacity: 0.45
        }
        Picture {
            id: costumeImage
            anchors.fill: parent
            anchors.margins: 6
            fillMode: Picture.Fit
        }
        Icon {
            id: weaponSprite
            x: parent.width - 62
            y: parent.height - 62
            size: 58
        }
    }
}
