import QtQuick
import Varnok

// The kinds of equipment that a select box offers; one tap asks, and the one chosen is given.
Dialog {
    title: ""
    panelWidth: 1000
    panelHeight: 600

    Label {
        id: packageName

        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        width: 600
        centered: true
        style: Theme.title
    }
    Label {
        id: selectItemName

        width: parent.width
        height: 30
        centered: true
        style: Theme.paperBody
    }
    Inset {
        anchors.fill: slotList
        anchors.margins: -4
        paper: true
    }
    ScrollGrid {
        id: slotList

        y: 40
        width: parent.width
        height: parent.height - 44
        columns: 6
        spacing: 10
        padding: 8
    }
}
