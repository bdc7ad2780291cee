import QtQuick
import Varnok

// Fills its parent. `round` suits a medal or a seal; without `shaded` only the padlock shows.
Item {
    id: _lock

    property bool round: false
    property bool shaded: true
    property real iconSize: Math.min(40, Math.round(height * 0.5))
    property real iconOffset: 0
    // Its padlock sits on the corner of the button's icon, as a badge does.
    property bool liesOverPictures: false

    anchors.fill: parent

    Picture {
        id: lockShade
        anchors.fill: parent
        visible: false
        sprite: !_lock.shaded ? "" : _lock.round ? "Kit/Disc" : "Kit/LockCover"
        color: _lock.round ? Theme.ink : Theme.white
        opacity: _lock.round ? 0.62 : 0.85
    }
    Column {
        id: lockImage
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: _lock.iconOffset
        visible: false
        Icon {
            readonly property bool showsLock: true

            anchors.horizontalCenter: parent.horizontalCenter
            size: _lock.iconSize
            sprite: "Icon_Lock"
        }
        Label {
            id: contentsOpenText
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            maxWidth: _lock.width - 8
            centered: true
            style: _lock.width > 160 ? Theme.outlined : Theme.outlinedCaption
        }
    }
}
