import QtQuick
import Varnok

Panel {
    width: parent ? parent.width - 12 : 560
    height: 96

    Picture {
        id: activeMark
        anchors.fill: parent
        sprite: "Kit/White"
        color: Theme.jade
        opacity: 0.25
    }
    Label {
        id: titleText
        x: 12
        y: 8
        width: parent.width - 64
        style: Theme.heading
    }
    Label {
        id: explainText
        x: 12
        y: 40
        width: parent.width - 64
        height: 48
        wrap: true
    }
    Icon {
        id: lockIcon
        x: parent.width - 44
        y: 30
        sprite: "Icon_Lock"
    }
}
