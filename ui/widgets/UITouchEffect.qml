import QtQuick
import Varnok

Item {
    Item {
        id: particle
        visible: false
        Picture {
            id: ring
            anchors.centerIn: parent
            sprite: "Effect/TouchRing"
        }
        Picture {
            id: glint
            anchors.centerIn: parent
            sprite: "Effect/Touch"
        }
    }
}
