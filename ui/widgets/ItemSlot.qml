import QtQuick
import Varnok

// One item of a grid: the frame of its rarity, its picture, stars and level, and the marks of lock and wear.
Item {
    id: _cell

    property real size: 96

    width: size
    height: size

    Picture {
        id: effect_Basic

        anchors.centerIn: parent
        width: parent.width * 1.4
        height: parent.height * 1.4
        visible: false
        sprite: "Kit/GlowWhite"
        opacity: 0.6
    }
    Picture {
        id: effect_MinGradeUp

        anchors.centerIn: parent
        width: parent.width * 1.6
        height: parent.height * 1.6
        visible: false
        sprite: "Kit/Glow"
    }
    Picture {
        id: itemMinGradeBgImage

        anchors.fill: parent
        sprite: "Item_Slot_None"
    }
    Icon {
        id: itemImage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: Math.round(_cell.size * 0.64)
    }
    MingradeStarView {
        id: mingradeStarView

        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        size: Math.round(_cell.size * 0.17)
    }
    Label {
        id: itemLevelText

        x: 6
        y: parent.height - height - 4
        width: parent.width - 12
        horizontalAlignment: Text.AlignRight
        style: Theme.outlinedCaption
    }
    Icon {
        id: lockState

        x: 5
        y: parent.height - size - 6
        size: 22
        visible: false
        sprite: "Icon_Lock"
    }
    // Under the stars, which a badge beside them would cut short at six.
    Item {
        id: equipmentStateWeaponRoot

        x: parent.width - width - 3
        anchors.top: mingradeStarView.bottom
        anchors.topMargin: 1
        width: 28
        height: 28
        visible: false

        Picture {
            anchors.fill: parent
            sprite: "Kit/Disc"
        }
        Icon {
            id: equipmentStateWeaponImage

            anchors.centerIn: parent
            size: 20
        }
    }
    Picture {
        id: equipmentState

        anchors.fill: parent
        anchors.margins: -3
        visible: false
        sprite: "Kit/Selection"
    }
    Icon {
        id: materialCheckMark

        anchors.centerIn: parent
        size: 44
        visible: false
        sprite: "Icon_Check"
    }
    Tappable {
        id: slotButton

        anchors.fill: parent
    }
}
