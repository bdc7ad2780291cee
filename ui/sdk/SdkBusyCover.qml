import QtQuick
import Varnok

// Spins over a view while the server is asked, and keeps taps from it.
Blocker {
    anchors.fill: parent
    anchors.margins: -1000
    visible: false

    Spinner {
        anchors.centerIn: parent
    }
}
