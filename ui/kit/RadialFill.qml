import QtQuick
import Varnok

// A cover that sweeps round like a clock's hand, as over a skill that is cooling down.
Picture {
    sprite: "Kit/LockCover"
    radial: true
}
