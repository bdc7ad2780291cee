import QtQuick
import Varnok

Item {
    width: 150
    height: 112
    visible: false

    Picture {
        id: waveAttributeImage
        x: 18
        width: 64
        height: 80
    }
    Label {
        id: waveAttributeText
        y: 82
        width: 100
        style: Theme.outlined
        centered: true
    }
    Icon {
        id: arrowRoot
        x: 90
        y: 16
        size: 48
        sprite: "Icon_ArrowRight"
    }
}
