import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.CostumeSetTitle)
    dark: true
    panelWidth: 1020
    panelHeight: 590

    GameBasicCoins {
        id: gameBasicCoins
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Under the card, clear of the list of sets.
        maxWidth: parent.width - 432
    }
    Inset {
        anchors.fill: setList
    }
    ScrollList {
        id: setList
        width: 420
        height: parent.height
        padding: 8
    }
    Card {
        x: 432
        width: parent.width - x
        height: parent.height - 56
        wash: true

        Swash {
            id: setNameText
            x: 12
            y: 8
            width: parent.width - 130
        }
        Label {
            id: ownedText
            x: parent.width - 110
            y: 16
            width: 96
            horizontalAlignment: Text.AlignRight
            style: Theme.paperName
        }
        ScrollList {
            id: stepList
            x: 8
            y: 60
            width: parent.width - 16
            height: parent.height - 160
        }
        PriceButton {
            id: purchaseButton
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.ex(TextId.CostumeSetBuyStep)
        }
    }
}
