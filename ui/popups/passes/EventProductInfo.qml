import QtQuick
import Varnok

Card {
    width: 220
    height: 292

    Label {
        id: productNameText
        x: 8
        y: 8
        width: 204
        height: 28
        centered: true
        style: Theme.paperName
        size: 18
    }
    Icon {
        id: productTypeImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        size: 96
    }
    Label {
        id: productValueText
        x: 8
        y: 146
        width: 204
        height: 26
        centered: true
        style: Theme.paperBody
    }
    // The limit's number comes in the rules' gold, which needs ink under it.
    Pill {
        id: purchaseLimitCountText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        height: 26
        maxWidth: 204
        style: Theme.caption
    }
    FaceButton {
        id: purchaseButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: 214
        width: 180
        height: Theme.buttonHeight
        face: Theme.jadeFace

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon {
                id: priceTypeImage
                size: 28
            }
            Label {
                id: priceValueText
                height: 28
                style: Theme.button
            }
        }
    }
    // Over the picture, clear of the amount and the limit below it.
    LockCover {
        id: purchaseLimitOnRoot
        raise: 50
        text: Texts.ex(TextId.EventSoldOut)
    }
}
