import QtQuick
import Varnok

Item {
    width: 262
    height: 50

    StageMap {
        id: mapImage
        anchors.fill: parent
        color: chapterButton.selected ? Theme.white : Theme.textMuted

        Rectangle {
            width: 40
            height: parent.height
            color: chapterButton.selected ? Theme.vermilion : Theme.dim
        }
        Rectangle {
            x: 40
            width: parent.width
            height: parent.height
            color: lockImage.visible ? Theme.dim : Theme.shade
        }
    }
    Label {
        id: chapterNumberText
        x: 2
        width: 40
        height: parent.height
        centered: true
        style: Theme.heading
    }
    Label {
        id: chapterTitleText
        x: 52
        width: parent.width - x - (lockImage.visible ? 44 : 8)
        height: possibeDayText.text === "" ? parent.height : 30
        style: Theme.outlined
        color: lockImage.visible ? Theme.textMuted : Theme.textBright
    }
    // The weekdays of a trial.
    Label {
        id: possibeDayText
        x: chapterTitleText.x
        y: 28
        width: chapterTitleText.width
        height: 20
        visible: text !== ""
        style: Theme.outlinedCaption
        color: lockImage.visible ? Theme.textMuted : Theme.price
    }
    Icon {
        id: lockImage
        x: parent.width - 34
        y: 11
        size: 28
        visible: false
        sprite: "Icon_Lock"
    }
    Picture {
        anchors.fill: parent
        anchors.margins: -3
        visible: chapterButton.selected
        sprite: "Kit/Selection"
    }
    Tappable {
        id: chapterButton
        anchors.fill: parent
    }
}
