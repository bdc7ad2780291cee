import QtQuick
import Varnok

// The bag: the worn set and its figures at the side, the grid on a paper card.
FullScreen {
    component Figure: Item {
        property alias title: _title.text
        property alias text: _value.text

        width: parent.width
        height: 30

        Label {
            id: _title

            x: 12
            width: parent.width * 0.5
            height: parent.height
            style: Theme.body
            color: Theme.textMuted
        }
        Label {
            id: _value

            anchors.right: parent.right
            anchors.rightMargin: 12
            width: parent.width * 0.5 - 12
            height: parent.height
            horizontalAlignment: Text.AlignRight
            style: Theme.name
            color: Theme.goldLight
        }
    }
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

    title: Texts.ex(TextId.BagTitle)
    icon: "Icon_Equipment"
    backdrop: "Scene/Menu"
    sideWidth: 384
    paper: true

    header: Item {
        anchors.fill: parent

        // The styles stay in reach while an item's panel covers the worn set: a weapon of another style is worn
        // only after a switch, and the guide's finger points at it.
        Row {
            id: styleButtons

            x: 24
            y: -6
            spacing: 8

            IconButton {
                id: weaponSword
                width: 52
                height: 52
                icon: "Sword"
            }
            IconButton {
                id: weaponAxe
                width: 52
                height: 52
                icon: "Axe"
            }
            IconButton {
                id: weaponSpear
                width: 52
                height: 52
                icon: "Spear"
            }
            IconButton {
                id: weaponMace
                width: 52
                height: 52
                icon: "Mace"
            }
        }
        GuideFingers {
            id: weaponTypeGuideFingerTrans

            z: 1
        }
        GameBasicCoins {
            id: gameBasicCoins

            anchors.right: parent.right
        }
    }

    side: Item {
        anchors.fill: parent

        Item {
            id: equipInfoRoot

            anchors.fill: parent

            Label {
                width: parent.width
                height: 34
                centered: true
                style: Theme.heading
                text: Texts.ex(TextId.BagWorn)
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                columns: 3
                spacing: 12

                ItemSlot {
                    id: equipSlot0
                }
                ItemSlot {
                    id: equipSlot1
                }
                ItemSlot {
                    id: equipSlot2
                }
                ItemSlot {
                    id: equipSlot3
                }
                ItemSlot {
                    id: equipSlot4
                }
            }
            TextButton {
                id: detailStatusButton

                x: parent.width - width - 8
                y: parent.height - 196
                width: 150
                height: 50
                face: Theme.darkFace
                text: Texts.ex(TextId.StatusDetail)
            }
            Inset {
                x: 8
                y: parent.height - height - 4
                width: parent.width - 16
                height: 136

                Column {
                    anchors.fill: parent
                    anchors.topMargin: 6

                    Figure {
                        id: attackValueText
                        title: Texts.ex(TextId.StatAttack)
                    }
                    Figure {
                        id: defenseValueText
                        title: Texts.ex(TextId.StatDefense)
                    }
                    Figure {
                        id: hpValueText
                        title: Texts.ex(TextId.StatHealth)
                    }
                    Figure {
                        id: mpValueText
                        title: Texts.ex(TextId.StatMana)
                    }
                }
            }
        }
        ItemInfoPopup {
            id: itemInfoPopup

            anchors.fill: parent
            visible: false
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
    // Clear of the frame's fret in the corner, which reaches 24 pixels in.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: parent.height - height - 8
        spacing: 6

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
            id: autoSellButton
            width: 130
            height: 50
            face: Theme.redFace
            text: Texts.ex(TextId.BagSellAll)
        }
    }
    MaterialSettingPopup {
        id: materialSettingPopup
    }
}
