import QtQuick
import Varnok

Item {
    id: _toast

    anchors.fill: parent

    Dimmer {
        id: backgroundClickLockPanel

        color: Theme.clear
    }
    Item {
        id: moveObjectRoot

        anchors.centerIn: parent

        Picture {
            id: commonImage

            anchors.centerIn: parent
            sprite: "Kit/Toast"
        }
        Label {
            id: commonText

            anchors.centerIn: parent
            width: _toast.width - 120
            height: 120
            style: Theme.title
            outline: 2.5
            rich: true
            wrap: true
            centered: true
        }
    }
}
