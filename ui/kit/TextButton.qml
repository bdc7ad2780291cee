import QtQuick
import Varnok

// A button with a caption and, if one is given, an icon before it.
FaceButton {
    id: _button

    property alias text: _line.text
    property alias rich: _line.rich
    property alias icon: _line.icon
    property alias textSize: _line.size

    IconLabel {
        id: _line

        anchors.centerIn: parent
        maxWidth: _button.width - 24
        spacing: 8
        iconSize: Math.round(_button.height * 0.54)
        grey: !_button.lit
        style: Theme.button
        size: _button.height >= Theme.tallButtonHeight ? 22 : 19
        color: _button.captionColor
    }
}
