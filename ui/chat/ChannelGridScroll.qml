import QtQuick
import Varnok

// The channel panel's rows.
Item {
    ScrollList {
        id: channelGrid

        anchors.fill: parent
    }
}
