import QtQuick
import Varnok

// The panel of the tapped item, in place of the worn set.
Item {
    Inset {
        anchors.fill: parent
    }
    CloseButton {
        id: infoCloseButton

        x: parent.width - width + 6
        y: -8
        width: 44
    }
    Picture {
        id: itemGradeImage

        x: 14
        y: 14
        width: 96
        height: 96

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 62
        }
        MingradeStarView {
            id: mingradeStarView

            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            size: 16
        }
    }
    Column {
        x: 122
        y: 14
        width: parent.width - 136
        spacing: 2

        Label {
            id: itemNameText

            width: parent.width - 30
            height: 30
            style: Theme.name
        }
        Label {
            id: itemGradeText

            width: parent.width
            height: 24
            style: Theme.body
        }
        Label {
            id: levelText

            width: parent.width
            height: 24
            style: Theme.body
        }
        Item {
            id: itemSetNameRoot

            width: parent.width
            height: 22

            Label {
                id: itemSetNameText

                width: parent.width
                height: parent.height
                style: Theme.caption
                color: Theme.bonus
            }
        }
    }
    Label {
        x: 14
        y: 124
        width: parent.width - 28
        height: 26
        style: Theme.heading
        text: Texts.ex(TextId.ItemStats)
    }
    Rule {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
    }
    // The stats, the set's steps and the potentials scroll when together they are taller than the room left.
    ScrollList {
        id: detailList

        x: 4
        y: 156
        width: parent.width - 8
        // Down to the two rows of buttons.
        height: parent.height - y - 136
        padding: 0
        spacing: 2

        ItemApplyStatInfo {
            id: statLine0
            width: detailList.rowWidth
        }
        ItemApplyStatInfo {
            id: statLine1
            width: detailList.rowWidth
        }
        ItemApplyStatInfo {
            id: statLine2
            width: detailList.rowWidth
        }
        ItemApplyStatInfo {
            id: statLine3
            width: detailList.rowWidth
        }
        ItemApplyStatInfo {
            id: statLine4
            width: detailList.rowWidth
        }
        Column {
            id: setPassiveRoot

            width: detailList.rowWidth
            spacing: 3

            Label {
                x: 10
                width: parent.width - 20
                height: 30
                style: Theme.heading
                text: Texts.ex(TextId.ItemSetEffects)
            }
            PassiveSkill {
                id: setPassive0
                compact: true
            }
            PassiveSkill {
                id: setPassive1
                compact: true
            }
            PassiveSkill {
                id: setPassive2
                compact: true
            }
            PassiveSkill {
                id: setPassive3
                compact: true
            }
        }
        Column {
            id: limitUpPassiveRoot

            width: detailList.rowWidth
            spacing: 3

            Label {
                x: 10
                width: parent.width - 20
                height: 30
                style: Theme.heading
                text: Texts.ex(TextId.PotentialTitle)
            }
            PassiveSkill {
                id: potentialLine0
                compact: true
                wideCaption: true
            }
            PassiveSkill {
                id: potentialLine1
                compact: true
                wideCaption: true
            }
            PassiveSkill {
                id: potentialLine2
                compact: true
                wideCaption: true
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 76
        spacing: 6

        TextButton {
            id: levelUpgradeButton

            width: 160
            height: 54
            face: Theme.blueFace
            text: Texts.ex(TextId.ItemLevelUp)
        }
        TextButton {
            id: gradeUpButton

            width: 160
            height: 54
            face: Theme.goldFace
            text: Texts.ex(TextId.ItemGradeUp)
        }
        TextButton {
            id: limitUpButton

            width: 124
            height: 54
            face: Theme.redFace
            text: Texts.ex(TextId.LimitUpTitle)
        }
        TextButton {
            id: potentialButton

            width: 104
            height: 54
            face: Theme.darkFace
            text: Texts.ex(TextId.PotentialTitle)
        }
        TextButton {
            id: itemDetailInfoButton

            width: 92
            height: 54
            face: Theme.darkFace
            text: Texts.ex(TextId.PotentialDetail)
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 8

        IconButton {
            id: lockButton

            width: 52

            Icon {
                id: lockImage

                anchors.centerIn: parent
                size: 34
                sprite: "Icon_Lock"
            }
        }
        TextButton {
            id: sellButton

            width: 124
            height: 54
            face: Theme.darkFace
            text: Texts.ex(TextId.ItemSell)
        }
        TextButton {
            id: equipButton

            width: 140
            height: 54
            face: Theme.jadeFace
            text: Texts.ex(TextId.ItemEquip)
        }
        TextButton {
            id: equipmentClearButton

            width: 140
            height: 54
            face: Theme.redFace
            text: Texts.ex(TextId.ItemTakeOff)
        }
    }
}
