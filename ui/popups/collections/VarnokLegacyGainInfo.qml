import QtQuick
import Varnok

Item {
    width: 150
    height: 124

    Picture {
        id: frameImage

        x: 27
        width: 96
        height: 96
        sprite: "Item_Slot_None"

        Icon {
            id: markImage

            anchors.centerIn: parent
            size: 64
        }
    }
    Label {
        id: nameText

        y: 98
        width: 150
        height: 24
        centered: true
        style: Theme.outlinedCaption
    }
}
