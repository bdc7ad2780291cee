import QtQuick
import Varnok

// The red dot of something new, on its parent's top right corner.
Picture {
    readonly property bool liesOverPictures: true

    x: parent.width - width + 2
    y: -2
    z: 1
    sprite: "Kit/Badge"
}
