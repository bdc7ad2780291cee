import QtQuick
import Varnok

// The kinds of equipment that a select box offers; one tap asks, and the one chosen is given.
Dialog {
    // The opener's title replaces it.
    title: Texts.ex(TextId.PickOneItem)
    panelWidth: 1000
    panelHeight: 600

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
