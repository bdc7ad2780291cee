import QtQuick
import Varnok

// A framed item with its amount.
Tappable {
    id: _slot

    property real size: Theme.slotSize
    property alias frame: _frame.sprite
    property alias icon: _icon.sprite
    property alias sprite: _icon.sprite
    property alias text: _amount.text
    property bool grey: !interactable

    width: size
    height: size

    Picture {
        id: _frame

        anchors.fill: parent
        sprite: "Item_Slot_None"
        color: _slot.pressed ? Theme.textDisabled : Theme.white
        grey: _slot.grey
    }
    Icon {
        id: _icon

        anchors.centerIn: parent
        anchors.verticalCenterOffset: _slot.pressed ? 2 : 0
        size: Math.round(_slot.size * 0.37) * 2
        grey: _slot.grey
    }
    Label {
        id: _amount

        x: 6
        y: parent.height - height - 3
        width: parent.width - 12
        horizontalAlignment: Text.AlignRight
        style: Theme.outlinedCaption
    }
    Picture {
        anchors.fill: parent
        anchors.margins: -4
        visible: _slot.selected
        sprite: "Kit/Selection"
    }
}
