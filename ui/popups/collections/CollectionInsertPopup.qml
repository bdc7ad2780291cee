import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.InsertTitle)
    panelWidth: 760
    panelHeight: 560

    ItemSlot {
        id: currentInsertSlot

        x: 0
        y: 0
        size: 120
    }
    Label {
        x: 140
        y: 0
        width: parent.width - 140
        height: 120
        style: Theme.paperBody
        wrap: true
        text: Texts.ex(TextId.InsertHint)
    }
    Inset {
        anchors.fill: parent
        anchors.topMargin: 136
        anchors.bottomMargin: 66
        paper: true

        ScrollGrid {
            id: itemSlotRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: 6
            spacing: 10
        }
    }
    TextButton {
        id: insertButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        face: Theme.goldFace
        text: Texts.ex(TextId.InsertItem)
    }
}
