import QtQuick
import Varnok

// A box to tick, with its caption; it is ticked while it is selected.
Tappable {
    id: _box

    property alias text: _caption.text
    property alias style: _caption.style

    implicitWidth: _caption.x + _caption.implicitWidth
    height: Theme.leastTappable
    opacity: interactable ? 1 : 0.6

    Icon {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        sprite: _box.selected ? "Kit/CheckOn" : "Kit/CheckOff"
        color: _box.pressed ? Theme.textDisabled : Theme.white
        grey: !_box.interactable
    }
    Label {
        id: _caption

        x: Theme.leastTappable
        width: _box.width - x
        height: _box.height
    }
}
