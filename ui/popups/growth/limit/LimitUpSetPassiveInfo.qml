import QtQuick
import Varnok

// A set step and its bonus.
Item {
    width: 420
    height: 32

    Label {
        id: setIndexText

        width: 90
        height: parent.height
        style: Theme.paperBody
        color: Theme.vermilion
    }
    Label {
        id: passiveTypeText

        x: 96
        width: parent.width - 96
        height: parent.height
        style: Theme.paperBody
        rich: true
    }
}
