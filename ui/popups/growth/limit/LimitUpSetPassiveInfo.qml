import QtQuick
import Varnok

// A set step and its bonus, on lacquer: the bonus's green is too pale for paper.
Inset {
    width: 420
    height: 32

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
