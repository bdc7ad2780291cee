import QtQuick
import Varnok

Item {
    width: 590
    height: 130

    Card {
        id: activeEquipForceRoot
        anchors.fill: parent
        visible: false

        Tappable {
            id: infoButton
            anchors.fill: parent
        }
        Swash {
            x: 84
            y: 6
            width: 380
            height: 40

            Label {
                id: nameText
                x: 30
                width: 240
                height: parent.height
                style: Theme.name
                size: 20
            }
            Label {
                id: levelText
                x: 270
                width: 70
                height: parent.height
                horizontalAlignment: Text.AlignRight
                color: Theme.goldLight
            }
        }
        SkillIcon {
            id: skillIcon
            x: 14
            y: 14
            size: Theme.slotSize
        }
        Label {
            id: explainText
            x: 114
            y: 48
            width: parent.width - x - (changeButton.visible ? 140 : 16)
            height: 44
            wrap: true
            style: Theme.paperBody
            size: 15
        }
        Row {
            x: 114
            y: 94
            spacing: Theme.gap

            Label {
                height: 22
                maxWidth: 90
                text: Texts.ex(TextId.ForceAttack)
                style: Theme.paperCaption
            }
            Label {
                id: statValueText
                height: 22
                maxWidth: 100
                style: Theme.paperCaption
                color: Theme.jade
            }
            Label {
                id: consumeMpText
                height: 22
                maxWidth: 150
                style: Theme.paperCaption
            }
        }
        TextButton {
            id: changeButton
            x: parent.width - width - 14
            y: 56
            width: 120
            height: 56
            visible: false
            text: Texts.ex(TextId.ReplaceForce)
        }
    }
    Inset {
        id: deactiveEquipForceRoot
        anchors.fill: parent
        paper: true

        Picture {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.slotSize
            height: width
            opacity: 0.35
            sprite: "Item_Slot_None"
        }
        Label {
            x: 114
            width: 300
            height: parent.height
            text: Texts.ex(TextId.EmptySlot)
            style: Theme.paperName
            color: Theme.textSecondary
        }
        TextButton {
            id: selectButton
            x: parent.width - width - 14
            y: 56
            width: 120
            height: 56
            visible: false
            face: Theme.jadeFace
            text: Texts.ex(TextId.SelectForce)
        }
    }
    Pill {
        id: numberText
        x: parent.width - width - 14
        y: 12
    }
}
