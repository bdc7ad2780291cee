import QtQuick
import Varnok

// A still of the hero, for the foot of a screen's side panel.
Picture {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    sprite: "Kit/Sunset"

    Picture {
        anchors.centerIn: parent
        sprite: "HeroFull/Crane"
    }
}
