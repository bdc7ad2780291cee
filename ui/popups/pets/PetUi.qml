import QtQuick
import Varnok

Card {
    width: parent ? parent.width - 16 : 540

    Tappable {
        id: petButton
        anchors.fill: parent
    }
    Icon {
        id: petImage
        x: 8
        y: 6
        size: 96
    }
    Label {
        id: nameText
        x: 116
        y: 12
        width: 220
        style: Theme.paperName
    }
    Label {
        id: levelText
        x: 116
        y: 56
        width: 220
        style: Theme.paperBody
    }
    PriceButton {
        id: purchaseButton
        x: parent.width - width - 12
        y: 16
        text: Texts.ex(TextId.PetBuy)
    }
    PriceButton {
        id: upgradeButton
        x: parent.width - width - 12
        y: 16
        text: Texts.ex(TextId.PetLevelUp)
    }
}
