import QtQuick
import Varnok

// Every component of the kit on one screen, to look at after changing one.
FullScreen {
    title: "Interface Kit"
    icon: "Icon_Force"
    backdrop: "Scene/Lobby"
    sideWidth: 204
    header: Row {
        anchors.right: parent.right
        spacing: Theme.gap
        CoinPill {
            sprite: "Gold"
            text: "12,480,300"
        }
        CoinPill {
            width: 112
            sprite: "Cash"
            text: "1,234,567"
        }
    }
    side: Column {
        x: 8
        y: 8
        spacing: Theme.gap
        Label {
            width: 188
            centered: true
            style: Theme.heading
            text: "Weapon"
        }
        Rule {
            width: 188
        }
        Row {
            spacing: 4
            IconButton {
                width: 60
                icon: "Icon_All"
                selected: true
            }
            IconButton {
                width: 60
                icon: "Icon_Attack"
            }
            IconButton {
                width: 60
                icon: "Icon_Forge"
                interactable: false
            }
        }
        Row {
            spacing: 4
            bottomPadding: 12
            MedalButton {
                icon: "Icon_Mail"
                text: "Mail"
                Badge {
                }
            }
            MedalButton {
                icon: "Icon_Boost"
                text: "Boost"
                selected: true
            }
            MedalButton {
                icon: "Icon_Pass"
                text: "Pass"
                interactable: false
            }
        }
        Plaque {
            icon: "Icon_Force"
            text: "Force Hall"
        }
        Pill {
            icon: "Icon_Boost"
            text: "EXP +50%"
            textColor: Theme.bonus
        }
        CheckBox {
            id: checkBox
            text: "Ticked"
            selected: true
        }
        CheckBox {
            text: "Disabled"
            interactable: false
        }
        SealButton {
            icon: "Icon_Battle"
            text: "Battle"
        }
    }

    ScrollList {
        id: list
        anchors.fill: parent
        anchors.margins: 2
        anchors.rightMargin: 8
        padding: 10

        Card {
            width: list.rowWidth
            wash: true
            Swash {
                x: 84
                y: 5
                width: 450
                text: "Moon Cleave"
            }
            Slot {
                x: 16
                y: 10
                frame: "Item_Slot_Epic_0"
                icon: "Scroll_4"
            }
            Label {
                x: 120
                y: 48
                style: Theme.paperBody
                bold: false
                color: Theme.textSecondary
                text: "Attack +8,640"
            }
            ProgressBar {
                x: 120
                y: 74
                width: 400
                fill: 0.72
                text: "144/200"
            }
            Row {
                x: parent.width - width - Theme.margin
                y: 15
                spacing: Theme.gap
                PriceButton {
                    text: "Train x100"
                    coin: "Gold"
                    price: "120,000"
                    interactable: false
                }
                PriceButton {
                    text: "Train x10"
                    coin: "Gold"
                    price: "12,000"
                    affordable: false
                }
                PriceButton {
                    text: "Train"
                    coin: "Gold"
                    price: "1,200"
                }
            }
        }
        Row {
            spacing: Theme.gap
            TextButton {
                width: 150
                text: "Primary"
            }
            TextButton {
                face: Theme.jadeFace
                icon: "Icon_Auto"
                text: "Next Stage"
            }
            TextButton {
                width: 120
                face: Theme.darkFace
                text: "Cancel"
            }
            TextButton {
                width: 120
                face: Theme.goldFace
                text: "Claim"
            }
            TextButton {
                width: 150
                face: Theme.blueFace
                text: "A long caption shrinks"
            }
            TextButton {
                icon: "Icon_Lock"
                text: "Lv. 60"
                interactable: false
            }
        }
        Row {
            spacing: 4
            Tab {
                width: 120
                text: "무공"
                selected: true
            }
            Tab {
                width: 120
                icon: "Icon_Mind"
                text: "心法"
            }
            Tab {
                width: 120
                text: "Locked"
                interactable: false
            }
            Toggle {
                id: toggle
                selected: true
            }
            Toggle {
            }
            Toggle {
                selected: true
                interactable: false
            }
            TextField {
                id: field
                width: 300
                placeholder: "Your name"
            }
        }
        Card {
            width: list.rowWidth
            selected: true
            Row {
                x: Theme.margin
                y: 10
                spacing: 12
                Slot {
                    frame: "Item_Slot_Epic_0"
                    icon: "Equipment_Sword_3"
                    text: "+12"
                    selected: true
                }
                Slot {
                    icon: "Gold"
                    text: "120,000"
                }
                Slot {
                    frame: "Item_Slot_Epic_0"
                    icon: "Equipment_Ring_4"
                    interactable: false
                }
                Slot {
                    icon: "Scroll_5"
                    RadialFill {
                        anchors.fill: parent
                        fill: 0.65
                    }
                }
                Slot {
                    icon: "Scroll_2"
                    LockCover {
                        text: "Lv. 20"
                    }
                }
                Spinner {
                    size: Theme.slotSize
                }
                Label {
                    width: 360
                    height: Theme.slotSize
                    style: Theme.paperBody
                    wrap: true
                    rich: true
                    text: "A rich text wraps in its box, with <color=#B02A1A>colours</color> and <size=36>sizes</size> of its own, and leaves <b>other tags</b> alone."
                }
            }
        }
        Panel {
            width: list.rowWidth
            height: 150
            Label {
                x: 24
                y: 16
                style: Theme.banner
                bottomColor: Theme.lantern
                text: "128,450"
            }
            Label {
                x: 24
                y: 76
                style: Theme.name
                text: "Wandering Crane 바르녹 瓦诺克"
            }
            Label {
                x: 24
                y: 112
                style: Theme.caption
                text: "A caption, the smallest text there is"
            }
            Inset {
                x: 420
                y: 20
                width: 300
                height: 110
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap
                    ProgressBar {
                        sprite: "Kit/BarHealth"
                        fill: 0.78
                        text: "48,360 / 62,000"
                    }
                    ProgressBar {
                        sprite: "Kit/BarMana"
                        fill: 0.55
                        text: "1,320 / 2,400"
                    }
                    ProgressBar {
                        color: Theme.price
                        rearColor: Theme.lantern
                        fill: 0.58
                    }
                }
            }
            ScrollList {
                x: 740
                y: 26
                width: 210
                height: 98
                horizontal: true
                Slot {
                    icon: "Scroll_1"
                }
                Slot {
                    icon: "Scroll_3"
                }
                Slot {
                    icon: "Scroll_6"
                }
            }
        }
        Card {
            width: list.rowWidth
            dimmed: true
            LockCover {
                text: "Clear stage 3-10"
            }
        }
    }
}
