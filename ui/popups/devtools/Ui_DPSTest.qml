import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Plaque {
        id: damageText

        anchors.horizontalCenter: parent.horizontalCenter
        // Under the stage's clock, which ends at 112.
        y: 124
        width: 360
        height: 56
    }
}
