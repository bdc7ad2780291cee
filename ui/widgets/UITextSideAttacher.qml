import QtQuick
import Varnok

// A label that keeps an item at each side of it, whatever the width of its text. Centre it, and give it no width.
Label {
    property real spacingValue: Theme.gap
    property alias leftObject: _left.data
    property alias rightObject: _right.data

    Row {
        id: _left
        anchors.right: parent.left
        anchors.rightMargin: parent.spacingValue
        anchors.verticalCenter: parent.verticalCenter
    }
    Row {
        id: _right
        anchors.left: parent.right
        anchors.leftMargin: parent.spacingValue
        anchors.verticalCenter: parent.verticalCenter
    }
}
