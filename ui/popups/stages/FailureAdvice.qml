import QtQuick
import Varnok

Card {
    property alias icon: _icon.sprite
    property alias text: _advice.text

    width: 256
    height: 172
    wash: true

    Icon {
        id: _icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 76
    }
    Label {
        id: _advice
        x: 16
        y: 94
        width: parent.width - 32
        height: 62
        wrap: true
        centered: true
        style: Theme.paperBody
    }
}
