import QtQuick
import Varnok

// Limit-up: the item now and at the next grade at the side, what the step takes below them, and the bag's copies of
// the item in the grid.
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

    title: Texts.ex(TextId.LimitUpTitle)
    icon: "Icon_Equipment"
    backdrop: "Scene/Menu"
    sideWidth: 420
    paper: true

    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    side: Item {
        anchors.fill: parent

        Column {
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6

            LimitUpItemView {
                id: currentItemView

                width: parent.width
                paper: false
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 28
                sprite: "Icon_ArrowDown"
            }
            LimitUpItemView {
                id: afterItemView

                width: parent.width
                paper: false
            }
            LimitUpStatLine {
                id: statLine0
            }
            LimitUpStatLine {
                id: statLine1
            }
            Rule {
                width: parent.width
            }
            Label {
                width: parent.width
                height: 44
                wrap: true
                style: Theme.caption
                color: Theme.textMuted
                text: Texts.ex(TextId.LimitUpHint)
            }
            Item {
                width: parent.width
                height: 40

                Label {
                    width: 120
                    height: parent.height
                    style: Theme.heading
                    text: Texts.ex(TextId.LimitUpMaterials)
                }
                Label {
                    id: materialCountText

                    anchors.right: parent.right
                    width: 160
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    style: Theme.name
                }
            }
            Item {
                width: parent.width
                height: 56

                CoinPill {
                    id: ticketCountText

                    anchors.verticalCenter: parent.verticalCenter
                    sprite: "LimitUpgradeTicket"
                }
                TextButton {
                    id: insertTicketButton

                    anchors.right: parent.right
                    width: 190
                    height: 50
                    face: Theme.darkFace
                    text: Texts.ex(TextId.LimitUpTicketInsert)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 12
            spacing: 12

            CoinPill {
                id: priceText

                anchors.verticalCenter: parent.verticalCenter
                width: 180
                sprite: "Gold"
            }
            TextButton {
                id: limitUpButton

                width: 180
                height: 56
                face: Theme.redFace
                text: Texts.ex(TextId.LimitUpConfirm)
            }
        }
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
        height: parent.height - 130
        columns: 7
        padding: 4
    }
    Label {
        id: itemBlankRoot

        anchors.centerIn: itemSlotRoot
        width: 400
        height: 40
        centered: true
        visible: false
        style: Theme.paperBody
        text: Texts.ex(TextId.BagEmpty)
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
        // Limit-up takes only copies of the item: there is nothing to choose automatically.
        IconButton {
            id: materialSettingButton
            visible: false
        }
        TextButton {
            id: insertMaterialButton
            visible: false
        }
    }
    MaterialSettingPopup {
        id: materialSettingPopup
    }
}
