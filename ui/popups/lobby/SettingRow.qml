import QtQuick
import Varnok

// One line of the settings: a switch that is on while the row is selected, or an arrow if it leads to another screen.
Tappable {
    id: _row

    property alias icon: _icon.sprite
    property alias text: _name.text
    property bool leadsOn: false

    width: parent.width
    height: 89

    Card {
        anchors.fill: parent
        selected: _row.pressed
        dimmed: !_row.interactable
    }
    Icon {
        x: 12
        anchors.verticalCenter: _name.verticalCenter
        size: 58
        sprite: "Kit/Medal"

        Icon {
            id: _icon

            anchors.centerIn: parent
            size: 38
            grey: !_row.interactable
        }
    }
    Label {
        id: _name

        x: 78
        y: 10
        width: switchImage.x - x - 8
        height: parent.height - 23
        style: Theme.paperName
        size: 19
        wrap: true
    }
    Picture {
        id: switchImage

        x: parent.width - width - 12
        anchors.verticalCenter: _name.verticalCenter
        width: 77
        height: 42
        sprite: _row.leadsOn ? "Icon_Forward" : _row.selected ? "Setting_Set_Btn_On_0" : "Setting_Set_Btn_Off_0"
        grey: !_row.interactable
    }
}
