import QtQuick
import Varnok

// A member's row in the raid: his place, his face, his health over his mana, as on the stage. A fallen member's row is
// greyed. The bird's word takes the place of his name for a moment.
Item {
    width: 300
    height: 66
    z: statusRoot.visible ? 1 : 0 // His stats open over the rows below.

    Picture {
        anchors.fill: parent
        sprite: "Kit/Plaque"
        opacity: 0.85
    }
    Slot {
        id: _face
        x: 4
        y: 6
        size: 54
        sprite: costumeImage.sprite

        Picture {
            id: costumeImage
            visible: false
            sprite: "Costume/Costume_Portrait_100"
        }
    }
    Label {
        id: playerOrderText
        x: 62
        y: 0
        width: parent.width - x - 6
        height: 18
        style: Theme.name
        size: 15
    }
    ProgressBar {
        id: hpFillAmountImage
        x: 62
        y: 22
        width: parent.width - x - 5
        height: 19
        sprite: "Kit/BarHealth"
        Label {
            id: hpText
            anchors.fill: parent
            centered: true
            style: Theme.outlinedCaption
        }
    }
    ProgressBar {
        id: mpFillAmountImage
        x: 62
        y: 45
        width: parent.width - x - 5
        height: 19
        sprite: "Kit/BarMana"
        Label {
            id: mpText
            anchors.fill: parent
            centered: true
            style: Theme.outlinedCaption
        }
    }
    IconButton {
        id: statusButton
        x: 36
        y: 36
        width: 28
        icon: "Icon_Info"
    }
    Picture {
        id: forceResetRoot
        x: 4
        y: -2
        width: parent.width - 8
        height: 20
        sprite: "Kit/PillPlain"
        visible: false
        Label {
            id: forceResetMentText
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            style: Theme.outlined
            size: 16
        }
    }
    BattleStatusPanel {
        id: statusRoot
        y: parent.height + 8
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
            size: 48
            sprite: "Icon_Skull"
        }
    }
}
