import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.CostumeTitle)
    icon: "Icon_Costume"
    backdrop: "Scene/Menu"
    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    // The four styles share the grid's width between them, a little below the frame's edge.
    Row {
        id: _styles

        readonly property real tabWidth: (costumeList.width - 3 * spacing) / 4

        y: 6
        spacing: Theme.gap

        Tab {
            id: swordTab
            width: _styles.tabWidth
            text: Texts.ex(TextId.Sword)
        }
        Tab {
            id: axeTab
            width: _styles.tabWidth
            text: Texts.ex(TextId.Axe)
        }
        Tab {
            id: spearTab
            width: _styles.tabWidth
            text: Texts.ex(TextId.Spear)
        }
        Tab {
            id: maceTab
            width: _styles.tabWidth
            text: Texts.ex(TextId.Mace)
        }
    }
    Inset {
        anchors.fill: costumeList
    }
    ScrollGrid {
        id: costumeList
        y: _styles.y + _styles.height
        width: 700
        height: parent.height - y
        columns: 4
        padding: 8
    }
    Card {
        id: _card
        x: 716
        width: parent.width - x
        height: parent.height
        wash: true

        Swash {
            id: costumeNameText
            x: 12
            y: 8
            width: parent.width - 24
            centered: true
        }
        Label {
            id: passiveText
            x: 16
            y: 60
            width: parent.width - 32
            height: 48
            wrap: true
            centered: true
            style: Theme.paperBody
        }
        Label {
            id: noCostumeHint
            x: 16
            y: 110
            width: parent.width - 32
            centered: true
            style: Theme.paperCaption
            text: Texts.ex(TextId.CostumeNoneWorn)
        }
        Column {
            id: potentialRoot
            x: 16
            y: 150
            width: parent.width - 32
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                Label {
                    width: 300
                    style: Theme.paperName
                    text: Texts.ex(TextId.CostumePotentialTitle)
                }
                IconButton {
                    id: potentialLockButton
                    icon: "Icon_Lock"

                    Icon {
                        id: potentialLockIcon
                        anchors.centerIn: parent
                        sprite: "Icon_Lock"
                    }
                }
                IconButton {
                    id: potentialRateButton
                    icon: "Icon_Info"
                }
            }
            Item {
                width: parent.width
                height: 64

                // The rules colour the value white or grey, which wants lacquer under it.
                Picture {
                    anchors.fill: parent
                    sprite: "Kit/Plaque"
                }
                // A roll's flash behind the new value, played again each time it is shown.
                Item {
                    id: potentialEffect

                    anchors.fill: parent
                    visible: false
                    onVisibleChanged: if (visible)
                        _flash.restart()

                    Icon {
                        id: _rays

                        anchors.centerIn: parent
                        size: 220
                        sprite: "Kit/Rays"
                    }
                    Icon {
                        anchors.centerIn: parent
                        size: 150
                        sprite: "Kit/Glow"
                    }
                    SequentialAnimation {
                        id: _flash

                        ParallelAnimation {
                            NumberAnimation {
                                target: potentialEffect
                                property: "opacity"
                                from: 1
                                to: 0
                                duration: 800
                                easing.type: Easing.InQuad
                            }
                            NumberAnimation {
                                target: potentialEffect
                                property: "scale"
                                from: 0.4
                                to: 1.2
                                duration: 800
                                easing.type: Easing.OutCubic
                            }
                            RotationAnimation {
                                target: _rays
                                from: 0
                                to: 45
                                duration: 800
                            }
                        }
                        ScriptAction {
                            script: potentialEffect.visible = false
                        }
                    }
                }
                Label {
                    id: potentialText
                    anchors.fill: parent
                    wrap: true
                    centered: true
                    style: Theme.name
                }
            }
            Row {
                spacing: Theme.gap

                PriceButton {
                    id: potentialOpenButton
                    text: Texts.ex(TextId.CostumePotentialOpen)
                }
                PriceButton {
                    id: potentialReOpenButton
                    text: Texts.ex(TextId.CostumePotentialReOpen)
                }
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            TextButton {
                id: setButton
                width: 140
                face: Theme.darkFace
                text: Texts.ex(TextId.CostumeSetButton)
            }
            TextButton {
                id: equipButton
                width: 160
                face: Theme.jadeFace
                text: Texts.ex(TextId.CostumeWear)
            }
            PriceButton {
                id: purchaseButton
                text: Texts.ex(TextId.CostumeBuy)
            }
        }
    }
    // The potential's chances lie over the costume's card, framed like the game's other panels, and the grid dims
    // beside them.
    Item {
        id: ratePanel
        anchors.fill: parent

        Dimmer {
        }
        Panel {
            x: _card.x - 4
            y: _card.y - 4
            width: _card.width + 8
            height: _card.height + 8

            Label {
                x: 24
                y: 22
                width: parent.width - 48
                centered: true
                style: Theme.heading
                size: 22
                text: Texts.ex(TextId.CostumePotentialRatesTitle)
            }
            Rule {
                x: 24
                y: 62
                width: parent.width - 48
            }
            Label {
                id: rateText
                x: 32
                y: 80
                width: parent.width - 64
                height: 200
                wrap: true
                style: Theme.body
                size: 19
            }
            TextButton {
                id: rateCloseButton
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.ex(TextId.Ok)
            }
        }
    }
}
