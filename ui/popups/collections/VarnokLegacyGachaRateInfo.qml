import QtQuick
import Varnok

Item {
    width: 460
    height: 34

    Label {
        id: nameText

        x: 10
        width: 300
        height: parent.height
        style: Theme.body
        outline: 2
    }
    Label {
        id: rateText

        anchors.right: parent.right
        anchors.rightMargin: 10
        width: 120
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.body
    }
}
