import QtQuick
import Varnok

// A button's face, whose children sink with it when it is pressed.
Tappable {
    id: _button

    property string face: Theme.redFace
    property string selectedFace: Theme.redFace
    // Unlit, it is grey but still takes taps.
    property bool lit: interactable
    // The face that shows; a caption on gold is dark, since white hardly stands out on it.
    readonly property string shownFace: selected ? selectedFace : face
    readonly property color captionColor: !lit ? Theme.textDisabled : shownFace === Theme.goldFace ? Theme.textOnPaper : Theme.white
    default property alias content: _content.data

    width: 180
    height: Theme.buttonHeight

    Picture {
        anchors.fill: parent
        sprite: !_button.lit ? "Kit/ButtonDisabled" : _button.shownFace + (_button.pressed ? "Pressed" : "")
    }
    Item {
        id: _content

        y: _button.pressed ? 4 : 0
        width: _button.width
        height: _button.height - 5
    }
}
