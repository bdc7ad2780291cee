import QtQuick
import Varnok

Item {
    id: _cell

    // A column of the grid that holds it: five to a row for a few draws, ten for many.
    readonly property int columns: parent && parent.columns > 0 ? parent.columns : 1

    width: parent ? Math.floor((parent.width - parent.spacing * (columns - 1)) / columns) : 150
    height: frameImage.height + 46

    Picture {
        id: effect_Basic

        anchors.centerIn: frameImage
        width: frameImage.width * 1.25
        height: width
        visible: false
        sprite: "Kit/GlowWhite"
        opacity: 0.6
    }
    Picture {
        id: effect_MingradeUp

        anchors.centerIn: frameImage
        width: frameImage.width * 1.35
        height: width
        visible: false
        sprite: "Kit/Glow"
    }
    Picture {
        id: frameImage

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(96, _cell.width - 8)
        height: width
        sprite: "Item_Slot_None"

        Picture {
            id: backgroundImage

            anchors.centerIn: parent
            width: parent.width * 0.8
            height: width
        }
        Icon {
            id: markImage

            anchors.centerIn: parent
            size: parent.width * 0.56
        }
    }
    Label {
        id: nameText

        y: frameImage.height + 2
        width: parent.width
        height: 42
        wrap: true
        centered: true
        style: Theme.outlinedCaption
    }
}
