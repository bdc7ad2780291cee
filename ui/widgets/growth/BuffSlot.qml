import QtQuick
import Varnok

Card {
    width: 304
    selected: slotButton.pressed

    Swash {
        x: 84
        y: 10
        width: parent.width - x - 4
        height: 42

        Label {
            id: nameText
            x: 26
            width: parent.width - 56
            height: parent.height
            style: Theme.name
            size: 20
        }
    }
    SkillIcon {
        id: buffImage
        x: 14
        y: 11
        size: Theme.slotSize
    }
    Label {
        id: levelText
        x: 112
        y: 60
        width: 110
        height: 30
        style: Theme.paperBody
    }
    Item {
        anchors.fill: buffImage

        LockCover {
            id: lockRoot
            visible: false
        }
    }
    EquippedMark {
        id: buffClickImage
        visible: false
    }
    Tappable {
        id: slotButton
        anchors.fill: parent
    }
}
