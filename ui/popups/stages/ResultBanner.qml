import QtQuick
import Varnok

// The word of victory or defeat, stamped over rays, and the stage's name below it.
Item {
    id: _banner

    property alias sprite: _word.sprite
    property alias text: _name.text
    property bool won: true

    width: 640
    height: 226

    Icon {
        anchors.centerIn: _word
        size: 640
        visible: _banner.won
        sprite: "Kit/Rays"
    }
    Picture {
        id: _word
        width: 640
        height: 170

        NumberAnimation on scale  {
            from: 1.5
            to: 1
            duration: 260
            easing.type: Easing.OutBack
            running: _banner.visible
            alwaysRunToEnd: true
        }
    }
    Label {
        id: _name
        y: 176
        width: parent.width
        height: 40
        centered: true
        style: Theme.title
        outline: 3
    }
}
