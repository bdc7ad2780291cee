import QtQuick
import Varnok

// A member's row in the raid: his place, his face, his health over his mana, as on the stage. A fallen member's row is greyed.
Item {
    width: 222
    height: 76

    Picture {
        anchors.fill: parent
        sprite: "Kit/Plaque"
        opacity: 0.85
    }
    Slot {
        id: _face
        x: 6
        y: 8
        size: 58
        sprite: costumeImage.sprite

        Picture {
            id: costumeImage
            visible: false
            sprite: "Costume/Costume_Portrait_100"
        }
    }
    Label {
        id: playerOrderText
        x: 72
        y: 1
        width: parent.width - x - 8
        height: 22
        style: Theme.name
        size: 16
    }
    ProgressBar {
        id: mpFillAmountImage
        x: 72
        y: 51
        width: parent.width - x - 6
        height: 20
        sprite: "Kit/BarMana"
        Label {
            id: mpText
            anchors.fill: parent
            centered: true
            style: Theme.outlinedCaption
        }
    }
    ProgressBar {
        id: hpFillAmountImage
        x: 72
        y: 27
        width: parent.width - x - 6
        height: 20
        sprite: "Kit/BarHealth"
        Label {
            id: hpText
            anchors.fill: parent
            centered: true
            style: Theme.outlinedCaption
        }
    }
    IconButton {
        id: statusButton
        x: 44
        y: 44
        width: 28
        icon: "Icon_Info"
    }
    // Over the row's own bars, for a moment.
    Picture {
        id: forceResetRoot
        x: 66
        y: 30
        width: parent.width - x - 2
        height: 30
        sprite: "Kit/Plaque"
        visible: false
        Label {
            id: forceResetMentText
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            centered: true
            style: Theme.outlined
            size: 15
        }
    }
    BattleStatusPanel {
        id: statusRoot
        y: -height - 8
        z: 10
        rowsPerColumn: 10
        height: 330
    }
    Rectangle {
        id: deadRoot
        anchors.fill: parent
        color: Theme.shade
        Icon {
            anchors.centerIn: parent
            size: 52
            sprite: "Icon_Skull"
        }
    }
}
