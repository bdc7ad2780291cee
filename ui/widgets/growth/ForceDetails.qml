import QtQuick
import Varnok

// For paper, from 540x400 up. The list of passives takes what height is left.
Item {
    width: 560
    height: 480

    Swash {
        x: 80
        y: 4
        width: parent.width - x
        height: 48
    }
    SkillIcon {
        id: skillIcon

        x: 8
        y: 4
    }
    Label {
        id: nameText

        x: 112
        y: 4
        width: gradeNameText.x - x - Theme.gap
        height: 48
        style: Theme.name
    }
    Label {
        id: gradeNameText

        x: parent.width - width - 64
        y: 4
        height: 48
        maxWidth: 110
    }
    Row {
        x: 112
        y: 56
        spacing: 20

        Label {
            id: levelText

            maxWidth: 100
            style: Theme.paperBody
            size: 19
            color: Theme.jade
        }
        Label {
            id: attackText

            maxWidth: 300
            style: Theme.paperBody
            size: 19
        }
    }
    Label {
        id: conceptText

        x: 8
        y: 96
        width: parent.width - 2 * x
        height: 48
        style: Theme.paperCaption
        size: 16
        bold: false
        wrap: true
    }
    Inset {
        y: 148
        width: parent.width
        height: 96
        paper: true

        Row {
            x: 16
            y: 8
            spacing: Theme.gap

            Label {
                maxWidth: 200
                style: Theme.paperBody
                color: Theme.vermilion
                text: Texts.ex(TextId.ActiveSkill)
            }
            Label {
                id: consumeMpText

                maxWidth: 200
                style: Theme.paperBody
                color: Theme.mana
            }
        }
        Label {
            id: activeSkillText

            x: 16
            y: 34
            width: parent.width - 2 * x
            height: 54
            style: Theme.paperBody
            bold: false
            wrap: true
        }
    }
    Label {
        x: 16
        y: 252
        maxWidth: 300
        style: Theme.paperBody
        color: Theme.vermilion
        text: Texts.ex(TextId.PassiveBonuses)
    }
    ScrollList {
        id: passiveGridRoot

        y: 282
        width: parent.width + barRoom
        height: parent.height - y
        spacing: 3
    }
}
