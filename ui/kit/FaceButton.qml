import QtQuick
import Varnok

// A button's face, whose children sink with it when it is pressed.
Tappable {
    id: _button

    property string face: Theme.redFace
    property string selectedFace: Theme.redFace
    // Unlit, it is grey but still takes taps.
    property bool lit: interactable
    default property alias content: _content.data

    width: 180
    height: Theme.buttonHeight

    Picture {
        anchors.fill: parent
        sprite: !_button.lit ? "Kit/ButtonDisabled" : (_button.selected ? _button.selectedFace : _button.face) + (_button.pressed ? "Pressed" : "")
    }
    Item {
        id: _content

        y: _button.pressed ? 4 : 0
        width: _button.width
        height: _button.height - 5
    }
}
