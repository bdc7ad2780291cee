import QtQuick
import Varnok

Item {
    property alias name: _name.text

    width: 120
    height: 156

    Icon {
        x: -14
        y: -20
        size: 148
        sprite: "Kit/Glow"
        opacity: 0.8
    }
    Picture {
        id: itemGradeImage
        x: 14
        y: 8
        width: 92
        height: 92

        Icon {
            id: itemImage
            anchors.centerIn: parent
            size: 74
        }
        Picture {
            id: nonGainItemRoot
            anchors.fill: parent
            visible: false
            sprite: "Kit/LockCover"

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                size: 38
                sprite: "Gold"
            }
            Label {
                id: gainGoldValueText
                x: 4
                y: 56
                width: 84
                centered: true
                style: Theme.outlined
                color: Theme.price
            }
        }
        Picture {
            id: nonAutoSellingRoot
            anchors.fill: parent
            visible: false
            sprite: "Kit/LockCover"

            Icon {
                anchors.centerIn: parent
                size: 44
                sprite: "Icon_Close"
            }
        }
    }
    MingradeStarView {
        id: mingradeStarView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 106
        size: 20
    }
    Label {
        id: _name
        x: 2
        y: 125
        width: 116
        height: 34
        wrap: true
        centered: true
        style: Theme.caption
    }
}
