import QtQuick
import Varnok

SkillRow {
    Tappable {
        id: infoButton

        width: 540
        height: parent.height

        Icon {
            x: 8
            y: 72
            size: 26
            sprite: "Icon_Info"
        }
    }
}
