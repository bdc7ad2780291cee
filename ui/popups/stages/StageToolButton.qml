import QtQuick
import Varnok

// A small action beside a tab's battle button.
FaceButton {
    property alias icon: _icon.sprite
    property alias text: _caption.text

    width: 88
    height: Theme.tallButtonHeight
    face: Theme.darkFace

    Icon {
        id: _icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        size: 38
    }
    Label {
        id: _caption
        x: 6
        y: 45
        width: parent.width - 12
        height: 20
        centered: true
        style: Theme.caption
    }
}
