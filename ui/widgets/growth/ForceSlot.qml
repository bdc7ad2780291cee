import QtQuick
import Varnok

Card {
    width: parent ? parent.width - 8 : 360
    height: 92
    selected: slotButton.pressed

    Swash {
        x: 70
        y: 7
        width: parent.width - x - 4
        height: 40

        Label {
            id: nameText
            x: 26
            width: parent.width - 60
            height: parent.height
            style: Theme.name
            size: 20
        }
    }
    SkillIcon {
        id: skillIcon
        x: 14
        y: 10
        size: 70
    }
    Label {
        id: levelText
        x: 98
        y: 50
        width: 110
        height: 30
        style: Theme.paperBody
    }
    EquippedMark {
        id: equipRoot
        visible: false
    }
    Tappable {
        id: slotButton
        anchors.fill: parent
    }
}
