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
        anchors.centerIn: weaponTypeImage
        visible: weaponTypeImage.visible
        size: attributeImage.size
        sprite: "Kit/Medal"
    }
    Icon {
        id: weaponTypeImage

        x: parent.width - width + 3
        y: parent.height - height + 1
        size: attributeImage.size - 6
    }
}
