import QtQuick
import Varnok

// The level-up: the item, its bar and stats at the side, what the materials cost, and the two ways to pay.
MaterialInventory {
    title: Texts.ex(TextId.LevelUpScreenTitle)

    side: Item {
        anchors.fill: parent

        ItemHeader {
            id: itemHeader

            x: 12
            y: 8
            size: 104
        }
        Label {
            id: itemNameText

            x: 128
            y: 12
            width: parent.width - 140
            height: 32
            style: Theme.name
        }
        Label {
            id: itemLevelText

            x: 128
            y: 48
            width: parent.width - 140
            height: 30
            style: Theme.body
            color: Theme.goldLight
        }
        ProgressBar {
            id: itemExpGageImage

            x: 128
            y: 86
            width: parent.width - 140
            sprite: "Kit/BarProgress"
        }
        Label {
            id: itemExpText

            x: 128
            y: 86
            width: parent.width - 140
            height: 20
            centered: true
            style: Theme.caption
        }
        UpgradeStatLines {
            id: itemStatInfos

            x: 8
            y: 128
            width: parent.width - 16
        }
        Inset {
            x: 8
            y: 212
            width: parent.width - 16
            height: 160

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                Item {
                    width: parent.width
                    height: 40

                    Label {
                        width: parent.width * 0.6
                        height: parent.height
                        style: Theme.body
                        color: Theme.textMuted
                        text: Texts.ex(TextId.UpgradeMaterials)
                    }
                    Label {
                        id: materialCountText

                        anchors.right: parent.right
                        width: parent.width * 0.4
                        height: parent.height
                        horizontalAlignment: Text.AlignRight
                        style: Theme.name
                    }
                }
                Label {
                    width: parent.width
                    height: 30
                    style: Theme.body
                    color: Theme.textMuted
                    text: Texts.ex(TextId.UpgradeCost)
                }
                Row {
                    spacing: 20

                    IconLabel {
                        id: upgradePriceValueText

                        icon: "Gold"
                        iconSize: 30
                        color: Theme.price
                        maxWidth: 150
                    }
                    IconLabel {
                        id: upgradeTrainigPointText

                        icon: "TrainingPoint"
                        iconSize: 30
                        color: Theme.price
                        maxWidth: 150
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 12

            TextButton {
                id: goldUpgradeButton

                width: 180
                height: 76
                face: Theme.goldFace
                text: Texts.ex(TextId.GoldOnlyLevelUp)
            }
            TextButton {
                id: levelUpgradeButton

                width: 180
                height: 76
                face: Theme.jadeFace
                text: Texts.ex(TextId.LevelUpConfirm)
            }
        }
    }
}
