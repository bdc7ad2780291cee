import QtQuick
import Varnok

Item {
    anchors.fill: parent
}
