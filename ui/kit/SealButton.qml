import QtQuick
import Varnok

// The great round button of a screen's main action.
Tappable {
    id: _button

    property real size: 180
    property bool lit: true
    property alias icon: _icon.sprite
    property alias text: _caption.text

    width: size
    height: size

    Picture {
        anchors.fill: parent
        sprite: !_button.interactable || !_button.lit ? "Kit/SealOff" : _button.pressed ? "Kit/SealPressed" : "Kit/Seal"
    }
    Icon {
        id: _icon

        y: _button.size * 0.2 + (_button.pressed ? 3 : 0)
        anchors.horizontalCenter: parent.horizontalCenter
        size: _button.size * 0.4
        grey: !_button.interactable
    }
    Label {
        id: _caption

        y: _icon.y + _icon.height * 0.86
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: _button.size * 0.62
        style: Theme.title
        size: Math.round(_button.size * 0.155)
        outline: size / 9
        bottomColor: _button.interactable ? Theme.gold : Theme.textDisabled
    }
}
