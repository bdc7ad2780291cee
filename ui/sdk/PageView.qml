import QtQuick
import Varnok

// As tall as its text, until that has to scroll.
Dialog {
    panelWidth: 720
    panelHeight: Math.min(600, bodyText.height + 176)

    ScrollList {
        id: _list

        width: parent.width
        height: parent.height - 80

        Label {
            id: bodyText

            width: _list.rowWidth
            height: Math.max(120, implicitHeight)
            style: Theme.paperBody
            size: 19
            wrap: true
            centered: text.length < 160 && text.split("\n").length < 5
        }
    }
    TextButton {
        id: okButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 200
        height: 60
        face: Theme.jadeFace
    }
}
