import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.CoinPouch)
    dark: true
    panelWidth: 1020
    panelHeight: 590

    Card {
        width: 310
        height: parent.height
        wash: true

        Icon {
            anchors.centerIn: currentCoinImage
            size: 220
            sprite: "Kit/Glow"
        }
        Icon {
            id: currentCoinImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            size: 128
        }
        Swash {
            id: currentCoinNameText
            x: 10
            y: 176
            centered: true
        }
        Label {
            y: 232
            width: parent.width
            centered: true
            style: Theme.paperCaption
            text: Texts.ex(TextId.YouHave)
        }
        Label {
            id: currentCoinValueText
            x: 16
            y: 252
            width: parent.width - 32
            centered: true
            style: Theme.paperName
            size: 28
        }
        Label {
            id: currentCoinExplainText
            x: 24
            y: 306
            width: parent.width - 48
            height: 120
            wrap: true
            centered: true
            verticalAlignment: Text.AlignTop
            style: Theme.paperBody
        }
    }
    Inset {
        anchors.fill: coinGridRoot
    }
    ScrollGrid {
        id: coinGridRoot
        x: 322
        width: parent.width - x
        height: parent.height
        columns: 5
        padding: 12
    }
}
