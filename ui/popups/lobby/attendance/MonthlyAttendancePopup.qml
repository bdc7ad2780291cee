import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.MonthlyTitle)
    panelWidth: 900
    panelHeight: 620

    Label {
        width: parent.width
        height: 32
        centered: true
        style: Theme.paperBody
        text: Texts.ex(TextId.MonthlyNote)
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
