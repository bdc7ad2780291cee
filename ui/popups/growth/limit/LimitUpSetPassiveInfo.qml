import QtQuick
import Varnok

// A set step and its bonus, on the bag's dark tag: the bonus's green is too pale for paper.
Item {
    width: 420
    height: 32

    Picture {
        anchors.fill: parent
        sprite: "Ui_Inventory_Inpo_Box"
    }
    Label {
        id: setIndexText

        x: 10
        width: 80
        height: parent.height
        style: Theme.body
        color: Theme.gold
    }
    Label {
        id: passiveTypeText

        x: 96
        width: parent.width - 106
        height: parent.height
        style: Theme.body
        rich: true
    }
}
