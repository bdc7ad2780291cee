import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Plaque {
        id: damageText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: 360
        height: 56
    }
}
