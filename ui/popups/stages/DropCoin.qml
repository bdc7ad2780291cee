import QtQuick
import Varnok

Item {
    width: 120
    height: 156

    Icon {
        x: -4
        y: -10
        size: 128
        sprite: "Kit/Glow"
        opacity: 0.5
    }
    Slot {
        id: dropCoinImage
        x: 14
        y: 8
        size: 92
    }
    Label {
        id: dropCoinValueText
        x: 2
        y: 102
        width: 116
        height: 28
        centered: true
        size: 22
        color: Theme.price
    }
    Label {
        id: dropCoinTitleText
        x: 2
        y: 128
        width: 116
        height: 34
        wrap: true
        centered: true
        style: Theme.caption
    }
    Pill {
        id: dropCoinEventGO
        x: parent.width - width
        visible: false
        textColor: Theme.bonus
    }
}
