import QtQuick
import Varnok

// Composition: the material cells and the compose button at the side, the bag's grid on a paper card.
FullScreen {
    component BagTab: Tab {
        property int bag: 1

        width: 96
        height: 46
        text: Texts.ex(TextId.BagNumber).replace("{0}", bag)
    }
    component BagLock: Icon {
        x: parent.width - 24
        y: 2
        size: 22
        sprite: "Icon_Lock"
    }

    title: Texts.ex(TextId.ForgeCompose)
    icon: "Icon_Forge"
    backdrop: "Scene/Menu"
    sideWidth: 384
    paper: true

    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    side: Item {
        anchors.fill: parent

        Swash {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 320
            sprite: "Kit/SwashRed"
        }
        Label {
            id: titleText

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 280
            height: 36
            centered: true
            style: Theme.name
        }
        Label {
            x: 16
            y: 62
            width: parent.width - 32
            height: 50
            wrap: true
            centered: true
            style: Theme.caption
            text: Texts.ex(TextId.CompositeHint)
        }
        Item {
            id: centerSlotRoot

            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: 96
            height: 96
        }
        Picture {
            id: compositeEffectRoot

            anchors.centerIn: centerSlotRoot
            width: 120
            height: 120
            visible: false
            sprite: "Kit/Glow"
        }
        Flow {
            id: materialFlow

            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            width: 3 * 100 + 2 * Theme.gap
            spacing: Theme.gap

            ItemMaterialSlot {
                id: materialSlot0
            }
            ItemMaterialSlot {
                id: materialSlot1
            }
            ItemMaterialSlot {
                id: materialSlot2
            }
            ItemMaterialSlot {
                id: materialSlot3
            }
            ItemMaterialSlot {
                id: materialSlot4
            }
        }
        // Between the cells and the button, which on a 16:9 screen leave just room for it.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(materialFlow.y + materialFlow.height + Theme.gap, parent.height - 150)
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 28
                sprite: "Gold"
            }
            Label {
                id: priceValueText

                anchors.verticalCenter: parent.verticalCenter
                width: 90
                height: 30
                style: Theme.name
            }
        }
        TextButton {
            id: compositeButton

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 100
            width: 260
            height: 64
            face: Theme.redFace
            text: Texts.ex(TextId.CompositeButton)
        }
    }

    Row {
        x: 12
        y: 10
        spacing: 4

        Tab {
            id: categoryAll
            width: 130
            text: Texts.ex(TextId.BagAll)
        }
        Tab {
            id: categoryWeapon
            width: 130
            text: Texts.ex(TextId.BagWeapons)
        }
        Tab {
            id: categoryDefense
            width: 130
            text: Texts.ex(TextId.BagArmour)
        }
        Tab {
            id: categoryAccessory
            width: 130
            text: Texts.ex(TextId.BagAccessories)
        }
    }
    Label {
        id: inventoryCountText

        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 14
        width: 140
        height: 40
        horizontalAlignment: Text.AlignRight
        style: Theme.paperName
    }
    ScrollGrid {
        id: itemSlotRoot

        x: 12
        y: 64
        width: parent.width - 20
        readonly property real cellSize: 96

        height: parent.height - 130
        columns: 7
        padding: 4
        // The cells spread over the whole row, so that no strip is left on its right.
        spacing: Math.floor((rowWidth - columns * cellSize) / (columns - 1))
    }
    // Over the empty cells, on a lozenge of its own.
    Pill {
        id: itemBlankRoot

        anchors.centerIn: itemSlotRoot
        height: 44
        visible: false
        style: Theme.body
        // Why it is blank, as the screen tells it.
        maxWidth: itemSlotRoot.width - 24
    }
    Row {
        x: 12
        y: parent.height - height - 10
        spacing: 4

        BagTab {
            id: bagButton0
            bag: 1

            BagLock {
                id: bagLock0
            }
        }
        BagTab {
            id: bagButton1
            bag: 2

            BagLock {
                id: bagLock1
            }
        }
        BagTab {
            id: bagButton2
            bag: 3

            BagLock {
                id: bagLock2
            }
        }
        BagTab {
            id: bagButton3
            bag: 4

            BagLock {
                id: bagLock3
            }
        }
        BagTab {
            id: bagButton4
            bag: 5

            BagLock {
                id: bagLock4
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: parent.height - height - 8
        spacing: 6

        IconButton {
            id: sortButton
            width: 50
            icon: "Icon_Repeat"
        }
    }

    Blocker {
        id: uiLockPanel

        anchors.fill: parent
        visible: false
    }
}
