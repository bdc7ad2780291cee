import QtQuick
import Varnok

// A picture that fades in at `from`, floats to `to` and fades out, over and over. `head` is its start into that round.
Picture {
    id: _floater

    property point from
    property point to
    property real seconds: 8
    property real head: 0
    property real round: 0
    readonly property real progress: (round + head) % 1

    x: Math.round(from.x + (to.x - from.x) * progress - width / 2)
    y: Math.round(from.y + (to.y - from.y) * progress - height / 2)
    opacity: Math.round(Math.min(1, 5 * progress, 2.5 * (1 - progress)) * 20) / 20

    NumberAnimation on round  {
        running: _floater.visible
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: _floater.seconds * 1000
    }
}
