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
        anchors.centerIn: parent
    }
}
