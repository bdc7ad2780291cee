import QtQuick
import Varnok

// A round button with an icon, and a caption across its lower edge.
Tappable {
    id: _button

    property real size: 60
    property alias icon: _icon.sprite
    property alias sprite: _icon.sprite
    property alias text: _caption.text
    property alias captionWidth: _caption.maxWidth

    width: size
    height: size

    Picture {
        anchors.fill: parent
        sprite: !_button.interactable ? "Kit/MedalOff" : _button.pressed ? "Kit/MedalPressed" : _button.selected ? "Kit/MedalOn" : "Kit/Medal"
    }
    Icon {
        id: _icon

        anchors.centerIn: parent
        anchors.verticalCenterOffset: _button.pressed ? 2 : 0
        size: Math.round(_button.size * 0.33) * 2
        grey: !_button.interactable
    }
    Label {
        id: _caption

        y: _button.size - 12
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: _button.size + 24
        style: Theme.outlinedCaption
        color: _button.interactable ? Theme.textBright : Theme.textDisabled
    }
}
