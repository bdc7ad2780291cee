import QtQuick
import Varnok

// Darkens its parent and shows a padlock, with what it takes to open it. Taps pass through.
Picture {
    id: _cover

    property alias text: _caption.text
    property alias rich: _caption.rich

    anchors.fill: parent
    sprite: "Kit/LockCover"

    Column {
        anchors.centerIn: parent

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.min(40, _cover.height * 0.5)
            sprite: "Icon_Lock"
        }
        Label {
            id: _caption

            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            maxWidth: _cover.width - 12
            centered: true
            style: _cover.width > 160 ? Theme.outlined : Theme.outlinedCaption
        }
    }
}
