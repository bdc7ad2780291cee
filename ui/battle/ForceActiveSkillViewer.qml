import QtQuick
import Varnok

ActiveSkillViewer {
    Icon {
        id: attributeImage
        x: -6
        y: -6
        size: 30
    }
    Icon {
        x: 58
        y: 56
        size: 32
        sprite: "Kit/Medal"
        Icon {
            id: forceWeaponTypeImage
            anchors.centerIn: parent
            size: 22
        }
    }
}
