import QtQuick
import Varnok

Picture {
    property alias icon: _icon.sprite

    width: _line.width + 18
    height: 28
    sprite: "Kit/PillPlain"

    Row {
        id: _line
        x: 6
        spacing: 4
        Icon {
            id: _icon
            y: 3
            size: 22
        }
        Label {
            id: explainText
            height: 28
            style: Theme.caption
            color: Theme.bonus
        }
        Icon {
            id: boostUP
            y: 6
            size: 16
            sprite: "Icon_Boost"
        }
    }
}
