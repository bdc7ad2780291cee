import QtQuick
import Varnok

Item {
    width: 224
    height: 124

    Picture {
        x: 12
        y: 4
        width: 200
        height: 88
        sprite: "Kit/Plaque"
        Picture {
            id: contentImage
            anchors.fill: parent
            anchors.margins: 8
            fillMode: Picture.Fit
        }
    }
}
