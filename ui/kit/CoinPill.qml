import QtQuick
import Varnok

// An amount, with its coin over the left end.
Item {
    property alias sprite: _coin.sprite
    property alias text: _amount.text

    width: 158
    height: 40

    Picture {
        x: 14
        y: 4
        width: parent.width - x
        height: 32
        sprite: "Kit/Pill"
    }
    Icon {
        id: _coin

        size: 40
    }
    Label {
        id: _amount

        x: 43
        width: parent.width - x - 13
        height: parent.height
        horizontalAlignment: Text.AlignRight
    }
}
