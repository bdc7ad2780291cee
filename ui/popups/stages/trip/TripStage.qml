import QtQuick
import Varnok

// A stop in a chapter's row.
Item {
    width: 92
    height: 112

    Inset {
        anchors.fill: parent
        paper: true
    }
    Tappable {
        id: stageButton
        anchors.fill: parent
    }
    Label {
        id: stageNumberText
        y: 4
        width: parent.width
        height: 28
        centered: true
        style: Theme.paperName
    }
    Icon {
        id: rewardTypeImage
        x: 22
        y: 36
        size: 48
    }
    Icon {
        id: clearObj
        x: parent.width - 32
        y: parent.height - 32
        size: 28
        sprite: "Icon_Check"
    }
    Icon {
        id: lockObj
        x: parent.width - 32
        y: parent.height - 32
        size: 28
        sprite: "Icon_Lock"
    }
}
