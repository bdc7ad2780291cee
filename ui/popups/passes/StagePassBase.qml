import QtQuick
import Varnok

Slot {
    size: 96
    icon: "Gem"

    Label {
        id: gemValueText
        x: 4
        y: 66
        width: 88
        height: 24
        centered: true
        style: Theme.outlined
    }
    Tappable {
        id: gainButton
        anchors.fill: parent
    }
    ContentsLock {
        id: contentsLock
    }
    Icon {
        id: gainCheckRoot
        anchors.centerIn: parent
        size: 48
        sprite: "Icon_Check"
    }
}
