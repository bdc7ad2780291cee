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
    // The limit, an event's time left and a launch pack's one per account share the line under the picture, side by
    // side, so that none lies over the picture or another.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        height: 28
        spacing: 8

        Item {
            id: periodObj
            anchors.verticalCenter: parent.verticalCenter
            width: periodText.width
            height: periodText.height

            Pill {
                id: periodText
                textColor: Theme.bonus
            }
        }
        Label {
            id: purchaseLimitText
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: 276 - (periodObj.visible ? periodObj.width + 8 : 0)
            style: Theme.paperBody
        }
        Item {
            id: oneTimePurchaseLimitBG
            anchors.verticalCenter: parent.verticalCenter
            width: oneTimePurchaseLimitText.width
            height: oneTimePurchaseLimitText.height

            Pill {
                id: oneTimePurchaseLimitText
            }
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
