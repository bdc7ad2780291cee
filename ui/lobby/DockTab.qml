import QtQuick
import Varnok

// A tab of the lobby's dock, whose icon stands above the dock's edge.
Tappable {
    id: _tab

    property alias icon: _icon.sprite
    property alias text: _caption.text

    // The dock spreads its tabs evenly over the room it has.
    width: parent && parent.tabWidth ? parent.tabWidth : 132
    height: 90

    Icon {
        id: _icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: _tab.pressed ? 5 : 2
        size: 60
    }
    Label {
        id: _caption
        x: 6
        y: 62
        width: parent.width - 12
        centered: true
    }
    Rectangle {
        x: parent.width - 1
        y: 34
        width: 1
        height: 44
        color: Theme.hairline
    }
}
