import QtQuick
import Varnok

Card {
    width: 760
    height: 84

    // The level after the name is white, which only ink carries.
    Picture {
        x: 8
        y: 6
        width: 470
        height: 36
        sprite: "Kit/SwashInk"

        Label {
            id: titleText
            x: 16
            width: parent.width - 60
            height: parent.height
            style: Theme.name
            size: 20
            rich: true
        }
    }
    Label {
        id: descText
        x: 16
        y: 44
        width: 440
        height: 28
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    TextButton {
        id: upgradeObj
        x: 540
        y: 12
        width: 200
        height: 60
        face: Theme.jadeFace

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon {
                id: priceTypeImage
                anchors.verticalCenter: parent.verticalCenter
                size: 30
            }
            Label {
                id: priceValueText
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                style: Theme.outlined
                size: 20
            }
        }
    }
    Label {
        id: unlockLevelText
        x: 540
        y: 12
        width: 200
        height: 60
        centered: true
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    IconLabel {
        id: maxLevelObj
        x: 580
        y: 26
        maxWidth: 160
        icon: "Icon_Check"
        style: Theme.paperBody
        text: Texts.ex(TextId.TimeRewardMaxLevel)
    }
}
