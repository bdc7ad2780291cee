import QtQuick
import Varnok

// Takes the taps on a building of the scenery, and on the plaque at its foot. Children lie on the plaque.
Tappable {
    id: _building

    property alias icon: _plaque.icon
    property alias text: _plaque.text
    property real plaqueOffset: 0
    default property alias content: _face.data

    Plaque {
        id: _plaque
        readonly property bool showsSign: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: _building.plaqueOffset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: _building.pressed ? -3 : 0
    }
    Item {
        id: _face
        anchors.fill: _plaque
    }
}
