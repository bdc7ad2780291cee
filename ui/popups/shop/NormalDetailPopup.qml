import QtQuick
import Varnok

// The details of a product of one kind of coin: its amount and its bonus.
Dialog {
    id: _detail

    panelWidth: 760
    panelHeight: 480

    Swash {
        id: packageNameText
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        centered: true
    }
    Label {
        id: packageExplainText
        y: 40
        width: parent.width
        height: 64
        wrap: true
        centered: true
        style: Theme.paperBody
    }
    Inset {
        paper: true
        y: 112
        width: parent.width
        height: 150

        Row {
            anchors.centerIn: parent
            spacing: 12

            Column {
                id: packageProductRow0
                width: 200
                spacing: 4

                Slot {
                    id: packageProductTypeImage0
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    id: packageProductValueText0
                    width: parent.width
                    centered: true
                    style: Theme.paperName
                    size: 20
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        spacing: 12

        Pill {
            id: packageProductBonusValueText
            icon: "Gem"
            textColor: Theme.bonus
        }
        Pill {
            id: packageDailyProductValueText
            icon: "Icon_Calendar"
            textColor: Theme.price
        }
        Row {
            id: packageExtraObj
            spacing: 6

            Label {
                id: packageExtraText
                maxWidth: 420
                style: Theme.paperBody
            }
            Pill {
                id: packageExtraText2
                textColor: Theme.bonus
            }
        }
    }
    Column {
        id: noticeRoot
        y: 306
        width: parent.width
        spacing: 2

        Label {
            id: localeText0
            width: parent.width
            centered: true
            style: Theme.paperCaption
        }
        Label {
            id: localeTMPText0
            width: parent.width
            centered: true
            style: Theme.paperCaption
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 16

        TextButton {
            id: onClickWithdrawButton
            anchors.verticalCenter: parent.verticalCenter
            face: Theme.darkFace
            text: Texts.ex(TextId.ShopWithdraw)
        }
        PriceButton {
            id: onClickPurchaseButton
            width: 240
            face: Theme.jadeFace
            text: Texts.ex(TextId.ShopBuy)
        }
    }
}
