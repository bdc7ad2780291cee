import QtQuick
import Varnok

// Darkens its parent and shows a padlock, with what it takes to open it. Taps pass through.
Picture {
    id: _cover

    property alias text: _caption.text
    property alias rich: _caption.rich
    // At the right end rather than in the middle, for a row whose name is in the middle.
    property bool aside: false
    // Lifts the padlock and its caption above the middle, clear of what the parent shows under it.
    property real raise: 0

    anchors.fill: parent
    sprite: "Kit/LockCover"

    Column {
        anchors.centerIn: _cover.aside ? undefined : parent
        anchors.right: _cover.aside ? parent.right : undefined
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: _cover.aside ? parent.verticalCenter : undefined
        anchors.verticalCenterOffset: -_cover.raise

        Icon {
            readonly property bool showsLock: true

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
