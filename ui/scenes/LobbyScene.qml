import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Backdrop {
        sprite: "Scene/Lobby"
    }
}
