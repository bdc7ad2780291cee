import QtQuick
import Varnok

// One product of the shop. Its kind decides which of the amount, the row list and the captions it fills.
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
        anchors.centerIn: productImage
        size: 150
        sprite: "Kit/Glow"
    }
    Icon {
        id: productImage
        x: 16
        y: 60
        size: 100
    }
    Item {
        x: 124
        y: 54
        width: parent.width - x - 12
        height: 108

        IconLabel {
            id: productValueText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            iconSize: 32
            maxWidth: parent.width
            style: Theme.paperName
            size: 24
        }
        Pill {
            id: eventProductValueText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            textColor: Theme.bonus
        }
        // A subscription's gems of each day.
        Row {
            id: dailyProductObj
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 4

            Icon {
                id: dailyProductTypeImage
                size: 28
            }
            Label {
                id: dailyProductValueText
                height: 28
                style: Theme.paperBody
                color: Theme.bonus
            }
        }
        Column {
            spacing: 2

            Row {
                id: productRow0
                spacing: 2

                Icon {
                    id: productTypeImage0
                    size: 26
                }
                Label {
                    id: productRowText0
                    width: 130
                    height: 26
                    style: Theme.paperBody
                }
            }
            Row {
                id: productRow1
                spacing: 2

                Icon {
                    id: productTypeImage1
                    size: 26
                }
                Label {
                    id: productRowText1
                    width: 130
                    height: 26
                    style: Theme.paperBody
                }
            }
            Row {
                id: productRow2
                spacing: 2

                Icon {
                    id: productTypeImage2
                    size: 26
                }
                Label {
                    id: productRowText2
                    width: 130
                    height: 26
                    style: Theme.paperBody
                }
            }
            Row {
                id: productRow3
                spacing: 2

                Icon {
                    id: productTypeImage3
                    size: 26
                }
                Label {
                    id: productRowText3
                    width: 130
                    height: 26
                    style: Theme.paperBody
                }
            }
        }
        Label {
            id: localeText1
            y: 70
            width: parent.width
            height: 36
            wrap: true
            centered: true
            style: Theme.paperCaption
        }
    }
    Label {
        id: localeText2
        x: 12
        y: 168
        width: parent.width - 24
        centered: true
        style: Theme.paperCaption
    }
    Label {
        id: purchaseLimitText
        x: 12
        y: 172
        width: parent.width - 24
        centered: true
        style: Theme.paperBody
    }
    // An event's tile: the time left of its sale, under its picture.
    Item {
        id: periodObj
        x: 8
        y: 138
        width: periodText.width
        height: periodText.height

        Pill {
            id: periodText
            textColor: Theme.bonus
        }
    }
    // A launch pack: one per account.
    Item {
        id: oneTimePurchaseLimitBG
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        width: oneTimePurchaseLimitText.width
        height: oneTimePurchaseLimitText.height

        Pill {
            id: oneTimePurchaseLimitText
        }
    }
    PriceButton {
        id: onClickPurchaseButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        width: 220
        face: Theme.jadeFace
    }
    LockCover {
        id: purchaseLimitOnRoot
        text: Texts.ex(TextId.ShopSoldOut)
    }
}
