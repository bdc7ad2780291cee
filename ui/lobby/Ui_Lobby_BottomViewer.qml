import QtQuick
import Varnok

// The dock grows to the left from the battle button, by as many tabs as are shown. Its tabs widen to fill the room
// left of the button on a wide screen, up to a bound, so that a full dock runs to the screen's left edge.
Item {
    anchors.fill: parent

    Panel {
        anchors.left: _tabs.left
        anchors.leftMargin: -16
        anchors.right: parent.right
        anchors.rightMargin: -80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -16
        height: 96
    }
    Row {
        id: _tabs

        readonly property real room: battleButton.x - Theme.margin
        readonly property real tabWidth: Math.max(132, Math.min(176, room / Math.max(1, visibleChildren.length)))

        anchors.right: battleButton.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        DockTab {
            id: equipmentTab
            icon: "Icon_Equipment"
            text: Texts.ex(TextId.MenuEquipment)
            GuideFingers {
                id: equipmentTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: forceTab
            icon: "Icon_Force"
            text: Texts.ex(TextId.MenuForce)
            GuideFingers {
                id: forceTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: buffTab
            icon: "Icon_Buff"
            text: Texts.ex(TextId.MenuBuff)
            GuideFingers {
                id: buffTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: costumeTab
            icon: "Icon_Costume"
            text: Texts.ex(TextId.MenuCostume)
            ContentsLock {
                id: costumeLock
                shaded: false
                liesOverPictures: true
                iconSize: 30
                iconOffset: 26
            }
            GuideFingers {
                id: costumeTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: petTab
            icon: "Icon_Pet"
            text: Texts.ex(TextId.MenuPet)
            ContentsLock {
                id: petLock
                shaded: false
                liesOverPictures: true
                iconSize: 30
                iconOffset: 26
            }
            GuideFingers {
                id: petTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: shopTab
            icon: "Icon_Shop"
            text: Texts.ex(TextId.MenuShop)
            Badge {
                id: shopFreeGemBadge
                visible: false
            }
        }
        DockTab {
            id: collectionTab
            icon: "Icon_Collection"
            text: Texts.ex(TextId.MenuCollection)
            Badge {
                id: collectionBadge
            }
            ContentsLock {
                id: collectionLock
                shaded: false
                liesOverPictures: true
                iconSize: 30
                iconOffset: 26
            }
            GuideFingers {
                id: collectionTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "right"
            }
        }
        DockTab {
            id: legacyTab
            icon: "Icon_Legacy"
            text: Texts.ex(TextId.MenuLegacy)
            ContentsLock {
                id: legacyLock
                shaded: false
                liesOverPictures: true
                iconSize: 30
                iconOffset: 26
            }
            GuideFingers {
                id: legacyTabFinger
                x: parent.width / 2
                y: 14
                fromAbove: true
                captionSide: "left"
            }
        }
    }
    SealButton {
        id: battleButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 6
        anchors.bottomMargin: -8
        icon: "Icon_Battle"
        text: Texts.ex(TextId.MenuBattle)
        Item {
            anchors.fill: parent
            anchors.margins: 18
            ContentsLock {
                id: battleLock
                round: true
                iconSize: 56
            }
        }
        GuideFingers {
            id: battleFinger
            x: parent.width / 2
            y: 34
            fromAbove: true
        }
    }
}
