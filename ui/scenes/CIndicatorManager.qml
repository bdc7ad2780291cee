import QtQuick
import Varnok

Item {
    anchors.fill: parent
    visible: false

    Dimmer {
        id: panel

        color: Theme.shade
    }
    Spinner {
        id: spinner

        anchors.centerIn: parent
    }
    Label {
        id: reconnectingText

        anchors.top: spinner.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        text: Texts.builtin(BuiltinId.ConnectionUnstable)
        style: Theme.body
        outline: 2
        centered: true
    }
}
