import QtQuick
import Varnok

// A notification that slides in from the top. It takes no taps.
Panel {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    z: 1
    width: 560
    height: 92

    Icon {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        size: 56
        sprite: "Icon_App"
    }
    Label {
        id: titleText

        x: 92
        y: 15
        width: parent.width - x - 24
        style: Theme.heading
    }
    Label {
        id: messageText

        x: 92
        y: 48
        width: parent.width - x - 24
    }
    NumberAnimation on y  {
        from: -92
        to: Theme.margin
        duration: 260
        easing.type: Easing.OutCubic
    }
}
