import QtQuick
import Varnok

Item {
    width: 164
    height: 196

    FaceButton {
        id: costumeButton
        anchors.fill: parent
    }
    Icon {
        id: portraitImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        size: 120
    }
    Icon {
        id: subPortraitImage
        x: 10
        y: 82
        size: 44
    }
    Icon {
        id: styleBadge
        x: 6
        y: 6
        size: 32
    }
    Pill {
        id: wornMark
        x: parent.width - width - 6
        y: 6
        text: Texts.ex(TextId.BuffEquipped)
    }
    Icon {
        id: setMark
        x: parent.width - 34
        y: 96
        size: 28
        sprite: "Icon_Costume"
    }
    Label {
        id: nameText
        x: 4
        y: 126
        width: parent.width - 8
        height: 36
        wrap: true
        centered: true
        style: Theme.caption
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        spacing: 4

        Icon {
            id: priceIcon
            size: 24
        }
        Label {
            id: priceText
            width: 110
            height: 24
            style: Theme.caption
            color: Theme.price
        }
    }
    LockCover {
        id: lockCover
    }
}
