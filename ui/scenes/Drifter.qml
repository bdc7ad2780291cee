import QtQuick
import Varnok

// A small picture that crosses the scenery again and again, swaying, and fades at both ends of its way.
Picture {
    id: _drifter

    property point from
    property point to
    property real seconds: 12
    // How far along its way it starts, from 0 to 1.
    property real phase: 0
    property real sway: 0
    property real turns: 0
    property real brightness: 1
    // It may pass over a text on its way, as a petal or a bird would.
    readonly property bool passesOverTexts: true
    property real _time: 0
    readonly property real _along: (_time + phase) % 1

    x: from.x + (to.x - from.x) * _along - width / 2
    y: from.y + (to.y - from.y) * _along - height / 2 + sway * Math.sin(_along * 6 * Math.PI)
    rotation: 360 * turns * _along
    opacity: brightness * Math.min(1, 6 * _along, 6 * (1 - _along))

    NumberAnimation on _time  {
        from: 0
        to: 1
        duration: _drifter.seconds * 1000
        loops: Animation.Infinite
        running: _drifter.visible
    }
}
