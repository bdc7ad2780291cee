import QtQuick
import Varnok

// A square button with an icon; it turns vermilion when it is selected.
FaceButton {
    id: _button

    property alias icon: _icon.sprite
    property alias sprite: _icon.sprite
    property alias iconSize: _icon.size

    width: 56
    height: width + 2
    face: Theme.darkFace

    Icon {
        id: _icon

        anchors.centerIn: parent
        size: Math.round(_button.width * 0.7)
        grey: !_button.interactable
    }
}
