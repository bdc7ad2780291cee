import QtQuick
import Varnok

// One stat of an item, and how it compares with the worn one.
Item {
    width: parent ? parent.width : 340
    height: 30

    Label {
        id: statTitleText

        x: 10
        width: parent.width * 0.45
        height: parent.height
        style: Theme.body
    }
    Label {
        id: statValueText

        anchors.right: parent.right
        anchors.rightMargin: 10
        width: parent.width * 0.55 - 10
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.body
    }
}
