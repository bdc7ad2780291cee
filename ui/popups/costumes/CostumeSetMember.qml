import QtQuick
import Varnok

Item {
    width: 64
    height: 64

    Icon {
        id: memberImage
        anchors.fill: parent
        size: 64
    }
}
