import QtQuick
import Varnok

// The free gem: an advert's worth of gems, then a rest whose time left shows over the button.
Item {
    width: 300
    height: 290

    Card {
        anchors.fill: parent
        wash: true
    }
    Swash {
        id: packangeNameText
        x: 4
        y: 6
        width: parent.width - 8
        centered: true
        style: Theme.button
    }
    Icon {
        anchors.centerIn: gemImage
        size: 150
        sprite: "Kit/Glow"
    }
    Icon {
        id: gemImage
        x: 16
        y: 60
        size: 100
        sprite: "Gem"
    }
    // Where the other tiles write their amounts, with the same small gem.
    Item {
        x: 124
        y: 54
        width: parent.width - x - 12
        height: 108

        IconLabel {
            id: productValueText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            icon: "Gem"
            iconSize: 32
            maxWidth: parent.width
            style: Theme.paperName
            size: 24
        }
    }
    Label {
        id: timeText
        x: 12
        y: 172
        width: parent.width - 24
        centered: true
        style: Theme.paperBody
    }
    PriceButton {
        id: onClickPurchaseButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        width: 220
        face: Theme.jadeFace
        coin: "Icon_Video"
    }
}
