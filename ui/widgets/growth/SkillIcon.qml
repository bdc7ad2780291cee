import QtQuick
import Varnok

Item {
    id: _icon

    property real size: Theme.slotSize

    width: size
    height: size

    Picture {
        id: frameImage

        anchors.fill: parent
        sprite: "Item_Slot_None"
    }
    Icon {
        id: skillImage

        anchors.centerIn: parent
        size: Math.round(_icon.size * 0.38) * 2
    }
    Icon {
        id: attributeImage

        x: -8
        y: -5
        size: Math.round(_icon.size * 0.38)
    }
    Icon {
        id: weaponTypeImage

        x: parent.width - width + 6
        y: parent.height - height + 4
        size: attributeImage.size
    }
}
