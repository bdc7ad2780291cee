import QtQuick
import Varnok

Item {
    id: _cell

    property real pictureSize: 66

    width: 112
    height: 124

    Picture {
        x: 12
        y: 4
        width: 88
        height: 88
        sprite: "Item_Slot_None"
        Icon {
            id: contentImage
            anchors.centerIn: parent
            size: _cell.pictureSize
        }
    }
    Label {
        id: contentText
        x: 2
        y: 91
        width: 108
        height: 36
        centered: true
        wrap: true
        size: _cell.pictureSize > 66 ? 14 : 17
        style: Theme.outlined
    }
}
