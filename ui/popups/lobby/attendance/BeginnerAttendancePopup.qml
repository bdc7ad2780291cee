import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.BeginnerTitle)
    panelWidth: 900
    panelHeight: 310

    Label {
        width: parent.width
        height: 32
        centered: true
        style: Theme.paperBody
        text: Texts.ex(TextId.BeginnerNote)
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 40

        ScrollGrid {
            id: dayRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: 7

            spacing: 8
            padding: 4
        }
    }
}
