import QtQuick
import Varnok

// The kinds of item of a set.
Item {
    width: 420
    height: 188

    Swash {
        id: setNameText

        width: parent.width
        height: 40
        sprite: "Kit/SwashInk"
        style: Theme.heading
        rich: true
    }
    Row {
        id: itemSimpleSlotRoot

        y: 44
        spacing: 4
    }
}
