import QtQuick
import Varnok

// A way out of a result. It is `highlighted` when the countdown leads there. A `refused` one still tells why.
TextButton {
    id: _button

    property bool highlighted: false
    property bool refused: false

    width: 232
    height: 68
    textSize: 21
    lit: !refused
    face: highlighted ? Theme.redFace : Theme.darkFace

    Picture {
        x: -5
        y: -5
        width: _button.width + 10
        height: _button.height + 10
        visible: _button.highlighted
        sprite: "Kit/Selection"

        SequentialAnimation on opacity  {
            running: _button.highlighted
            loops: Animation.Infinite
            NumberAnimation {
                to: 0.3
                duration: 500
            }
            NumberAnimation {
                to: 1
                duration: 500
            }
        }
    }
}
