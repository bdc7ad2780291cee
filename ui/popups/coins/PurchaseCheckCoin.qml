import QtQuick
import Varnok

Item {
    width: 116
    height: 116

    Slot {
        id: coinButton
        x: 16
        y: 4
    }
    Pill {
        id: coinText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        scale: Math.min(1, parent.width / width)
        style: Theme.body
        textColor: Theme.price
    }
}
