import QtQuick
import Varnok

// Limit-up: the item now and at the next grade at the side, what the step takes below them, and the bag's copies of
// the item in the grid.
MaterialInventory {
    title: Texts.ex(TextId.LimitUpTitle)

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
            UpgradeStatLines {
                id: itemStatInfos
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
}
