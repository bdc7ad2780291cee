import QtQuick
import Varnok

// A chapter of the trip.
Card {
    width: 380
    height: 96
    dimmed: lockObj.visible
    selected: !clearObj.visible && !lockObj.visible

    Tappable {
        id: chapterButton
        anchors.fill: parent
    }
    Label {
        id: chapterNumberText
        x: 10
        width: 52
        height: parent.height
        centered: true
        style: Theme.paperName
        size: 30
    }
    Label {
        id: chapterNameText
        x: 70
        width: parent.width - x - 64
        height: parent.height
        style: Theme.paperName
    }
    Icon {
        id: clearObj
        x: parent.width - 56
        y: 26
        size: 44
        sprite: "Icon_Check"
    }
    Icon {
        id: lockObj
        x: parent.width - 56
        y: 26
        size: 44
        sprite: "Icon_Lock"
    }
}
