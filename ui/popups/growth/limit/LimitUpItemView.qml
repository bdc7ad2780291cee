import QtQuick
import Varnok

// An item's header, and its name and level beside it.
Item {
    id: _view

    property bool paper: true

    width: 300
    height: 96

    ItemHeader {
        id: itemHeader

        size: 96
    }
    Column {
        x: 108
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 108
        spacing: 4

        Label {
            id: itemNameText

            width: parent.width
            height: 30
            style: Theme.name
            outline: 2
        }
        Label {
            id: levelText

            width: parent.width
            height: 24
            style: _view.paper ? Theme.paperBody : Theme.body
        }
    }
}
