import QtQuick
import Varnok

Item {
    id: _row

    property bool paper: false

    width: 300
    height: 30

    Label {
        id: statusTitleText
        width: parent.width * 0.58
        height: parent.height
        style: _row.paper ? Theme.paperBody : Theme.body
    }
    Label {
        id: statusValueText
        anchors.right: parent.right
        width: parent.width * 0.4
        height: parent.height
        horizontalAlignment: Text.AlignRight
        color: _row.paper ? Theme.jade : Theme.goldLight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.hairline
    }
}
