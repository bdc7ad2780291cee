import QtQuick
import Varnok

// An icon and a text side by side. It takes its own width, up to maxWidth.
Row {
    property alias icon: _icon.sprite
    property alias iconSize: _icon.size
    property alias grey: _icon.grey
    property alias text: _label.text
    property alias rich: _label.rich
    property alias style: _label.style
    property alias size: _label.size
    property alias color: _label.color
    property real maxWidth: 0

    spacing: 6

    Icon {
        id: _icon

        anchors.verticalCenter: parent.verticalCenter
        visible: sprite !== ""
        size: 28
    }
    Label {
        id: _label

        anchors.verticalCenter: parent.verticalCenter
        maxWidth: parent.maxWidth > 0 ? parent.maxWidth - (_icon.sprite ? _icon.width + parent.spacing : 0) : 0
    }
}
