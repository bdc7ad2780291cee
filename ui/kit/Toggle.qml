import QtQuick
import Varnok

// A switch; it is on while it is selected.
Tappable {
    id: _toggle

    width: 88
    height: Theme.leastTappable

    Picture {
        anchors.fill: parent
        sprite: _toggle.selected ? "Kit/ToggleOn" : "Kit/ToggleOff"
        color: _toggle.pressed ? Theme.textDisabled : Theme.white
        grey: !_toggle.interactable
        opacity: _toggle.interactable ? 1 : 0.6
    }
}
