import QtQuick
import Varnok

// A turning brush stroke, for a wait.
Icon {
    id: _spinner

    size: 96
    sprite: "Kit/Spinner"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: _spinner.visible
    }
}
