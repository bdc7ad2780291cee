import QtQuick
import Varnok

// The chat window's lines, oldest at the top.
Paper {
    ScrollList {
        id: publicContent

        anchors.fill: parent
        anchors.margins: Theme.gap
    }
}
