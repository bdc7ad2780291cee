import QtQuick
import Varnok

// Beside the boss's health: his element, the countdown before it changes, and the raid's repeats so far.
Item {
    width: 150
    height: 74

    Slot {
        x: 0
        y: 8
        size: 58
        Icon {
            id: monsterAttributeImage
            anchors.centerIn: parent
            size: 46
            sprite: "Rock"
        }
    }
    Column {
        x: 66
        y: 8
        width: parent.width - x
        Label {
            width: parent.width
            height: 22
            style: Theme.outlinedCaption
            text: Texts.ex(TextId.RepeatBattle)
        }
        Label {
            id: stageRepeatCountText
            width: parent.width
            height: 32
            style: Theme.name
            size: 24
        }
    }
    Picture {
        id: attributeChangeRoot
        y: parent.height + 6
        width: 230
        height: 32
        sprite: "Kit/Plaque"
        visible: false
        Label {
            id: attributeChangeRemainTime
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            centered: true
            style: Theme.outlined
            size: 16
        }
    }
}
