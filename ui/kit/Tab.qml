import QtQuick
import Varnok

// One of a row of pages; it stands on the top edge of what it opens.
Tappable {
    id: _tab

    property alias text: _line.text
    property alias icon: _line.icon

    width: 160
    height: Theme.buttonHeight

    Picture {
        anchors.fill: parent
        anchors.topMargin: _tab.selected ? 0 : _tab.pressed ? 7 : 4
        sprite: _tab.selected ? "Kit/TabOn" : "Kit/TabOff"
        grey: !_tab.interactable && !_tab.selected

        IconLabel {
            id: _line

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 2
            maxWidth: parent.width - 24
            grey: parent.grey
            style: Theme.button
            size: 19
            color: _tab.selected ? Theme.white : _tab.interactable ? Theme.textOnDark : Theme.textMuted
        }
    }
}
