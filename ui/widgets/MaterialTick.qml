import QtQuick
import Varnok

// One tick of a material filter: a rarity's name, or so many stars. It is covered while it cannot be tapped.
Tappable {
    id: _tick

    property int stars: 0
    property alias text: _name.text
    property alias color: _name.color

    width: 280
    height: 52

    Inset {
        anchors.fill: parent
    }
    Icon {
        x: 8
        y: 6
        size: 40
        sprite: _tick.selected ? "Kit/CheckOn" : "Kit/CheckOff"
    }
    Label {
        id: _name
        x: 60
        width: parent.width - 70
        height: parent.height
        style: Theme.name
    }
    Row {
        x: 58
        y: 11
        Repeater {
            model: _tick.stars
            Icon {
                size: 30
                sprite: "Kit/StarOn"
            }
        }
    }
    // Its padlock keeps to the right end, clear of the stars.
    LockCover {
        visible: !_tick.interactable
        aside: true
    }
}
