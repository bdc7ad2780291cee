import QtQuick
import Varnok

// A button with a caption above what it costs.
FaceButton {
    id: _button

    property alias text: _caption.text
    property alias price: _price.text
    property alias coin: _price.icon
    property bool affordable: true

    width: 124
    height: Theme.tallButtonHeight

    Label {
        id: _caption

        x: 8
        y: 5
        width: parent.width - 16
        height: _well.y - y
        centered: true
        style: Theme.button
        size: 19
        color: _button.lit ? Theme.white : Theme.textDisabled
    }
    Inset {
        id: _well

        x: 10
        y: parent.height - height - 8
        width: parent.width - 20
        height: 25

        IconLabel {
            id: _price

            anchors.centerIn: parent
            maxWidth: parent.width - 8
            spacing: 3
            iconSize: 22
            grey: !_button.lit
            size: 16
            color: !_button.lit ? Theme.textDisabled : _button.affordable ? Theme.price : Theme.shortfall
        }
    }
}
