import QtQuick
import Varnok

// A thin gold divider with a diamond.
Picture {
    height: 12
    sprite: "Kit/Rule"
    fillMode: Picture.Stretch
}
