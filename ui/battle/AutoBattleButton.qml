import QtQuick
import Varnok

Item {
    width: 132
    height: width

    SealButton {
        id: autoButton

        property bool locked: false

        size: parent.width
        lit: selected
        Icon {
            id: autoIcon
            x: 38
            y: 29
            size: 56
            visible: !autoButton.locked
            sprite: "Icon_Auto"
        }
        Label {
            x: 26
            y: 82
            width: 80
            centered: true
            visible: !autoButton.locked
            style: Theme.outlined
            size: 18
            text: Texts.ex(TextId.Auto)
        }
        ContentsLock {
            id: contentsLock
            anchors.margins: 14
            round: true
        }
    }
    GuideFingers {
        id: autoBattleGuideFinger
        x: parent.width / 2
        y: 30
        fromAbove: true
    }
}
