import QtQuick
import Varnok

Panel {
    width: parent ? parent.width : 620
    height: 84

    Picture {
        id: activeMark
        anchors.fill: parent
        sprite: "Kit/White"
        color: Theme.jade
        opacity: 0.25
    }
    Label {
        id: levelText
        x: 12
        y: 8
        width: 90
        style: Theme.heading
    }
    Label {
        id: explainText
        x: 104
        y: 6
        width: parent.width - 160
        height: 72
        wrap: true
    }
    Icon {
        id: lockIcon
        x: parent.width - 44
        y: 26
        sprite: "Icon_Lock"
    }
}
