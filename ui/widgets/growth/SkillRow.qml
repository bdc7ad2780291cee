import QtQuick
import Varnok

// A force or a buff in a training list. One of the four things at its right shows at a time.
Card {
    width: parent ? parent.width - 12 : 972
    wash: true

    Swash {
        x: 84
        y: 5
        width: 456
    }
    SkillIcon {
        id: skillIcon

        x: 16
        y: 10
    }
    Label {
        id: nameText

        x: 120
        y: 5
        width: levelText.x - x - Theme.gap
        height: 44
        style: Theme.name
    }
    Label {
        id: levelText

        x: 484 - width
        y: 5
        height: 44
        maxWidth: 130
        color: Theme.goldLight
    }
    Label {
        id: attackText

        x: 120
        y: 47
        width: 400
        style: Theme.paperBody
        bold: false
        color: Theme.textSecondary
    }
    ProgressBar {
        id: stepBar

        x: 120
        y: 74
        width: 400
    }
    UpgradePrice {
        id: upgradePrice

        x: 120
        y: 55
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 15
        width: 256
        height: Theme.tallButtonHeight

        StepButtons {
            id: stepButtons

            anchors.right: parent.right
        }
        TextButton {
            id: upgradeButton

            anchors.fill: parent
            face: Theme.jadeFace
            icon: "Icon_Boost"
            text: Texts.ex(TextId.LevelUp)
        }
        TextButton {
            id: lockText

            anchors.fill: parent
            interactable: false
            icon: "Icon_Lock"
        }
        Swash {
            id: maxRoot

            y: 6
            width: 264
            height: 60
            centered: true
            icon: "Icon_Crown"
            iconSize: 36
            style: Theme.style(27, true, Theme.gold, 0)
            text: Texts.ex(TextId.Max)
        }
    }
}
