import QtQuick
import Varnok

// The bag as an upgrade screen offers it: tabs above the grid, the bags, the order, the filter and the automatic
// choice below. The screen puts the item and what it gets at the side.
FullScreen {
    component BagTab: Tab {
        property int bag: 1

        width: 84
        height: 48
        text: Texts.ex(TextId.BagNumber).replace("{0}", bag)
    }
    component BagLock: Icon {
        x: parent.width - 24
        y: 2
        size: 22
        sprite: "Icon_Lock"
    }

    icon: "Icon_Equipment"
    backdrop: "Scene/Menu"
    sideWidth: 420
    paper: true

    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    Row {
        x: 12
        y: 10
        spacing: 4

        Tab {
            id: categoryAll
            width: 112
            text: Texts.ex(TextId.BagAll)
        }
        Tab {
            id: categoryWeapon
            width: 112
            text: Texts.ex(TextId.BagWeapons)
        }
        Tab {
            id: categoryDefense
            width: 112
            text: Texts.ex(TextId.BagArmour)
        }
        Tab {
            id: categoryAccessory
            width: 112
            text: Texts.ex(TextId.BagAccessories)
        }
    }
    Label {
        id: inventoryCountText

        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 14
        width: 120
        height: 40
        horizontalAlignment: Text.AlignRight
        style: Theme.paperName
    }
    ScrollGrid {
        id: itemSlotRoot

        x: 12
        y: 64
        width: parent.width - 20
        height: parent.height - 130
        columns: 7
        padding: 4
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
            id: allCloseButton
            width: 50
            icon: "Icon_Home"
        }
        IconButton {
            id: sortButton
            width: 50
            icon: "Icon_Repeat"
        }
        IconButton {
            id: materialSettingButton
            width: 50
            icon: "Icon_Settings"
        }
        TextButton {
            id: insertMaterialButton
            width: 130
            height: 50
            face: Theme.jadeFace
            text: Texts.ex(TextId.AutoChooseMaterials)
        }
    }
    MaterialSettingPopup {
        id: materialSettingPopup
    }
}
