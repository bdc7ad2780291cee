import QtQuick
import Varnok

Card {
    width: parent ? parent.width - 16 : 400
    height: 120

    Tappable {
        id: setButton
        anchors.fill: parent
    }
    Label {
        id: nameText
        x: 12
        y: 6
        width: parent.width - 24
        style: Theme.paperName
    }
    ScrollList {
        id: memberRow
        x: 8
        y: 40
        width: parent.width - 16
        height: 72
        horizontal: true
        spacing: 4
    }
}
