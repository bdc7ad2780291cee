import QtQuick
import Varnok

// The rarities' names take their own colours, several too pale for paper: the sale is asked on lacquer.
Dialog {
    title: Texts.ex(TextId.BulkSaleTitle)
    dark: true
    panelWidth: 520
    panelHeight: 470

    Label {
        width: parent.width
        height: 32
        centered: true
        style: Theme.body
        text: Texts.ex(TextId.BulkSaleQuestion)
    }
    Inset {
        y: 40
        width: parent.width
        height: 222

        Column {
            anchors.fill: parent
            anchors.margins: 6

            AutoSellInfo {
                id: autoSellInfo0
            }
            AutoSellInfo {
                id: autoSellInfo1
            }
            AutoSellInfo {
                id: autoSellInfo2
            }
            AutoSellInfo {
                id: autoSellInfo3
            }
            AutoSellInfo {
                id: autoSellInfo4
            }
            AutoSellInfo {
                id: autoSellInfo5
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 276
        spacing: 12

        Label {
            height: 40
            style: Theme.heading
            text: Texts.ex(TextId.BulkSaleReceive)
        }
        CoinPill {
            id: goldText
            sprite: "Gold"
        }
    }
    TextButton {
        id: okButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 200
        height: 56
        face: Theme.redFace
        text: Texts.ex(TextId.BulkSaleConfirm)
    }
}
