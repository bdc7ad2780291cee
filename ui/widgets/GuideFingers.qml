import QtQuick
import Varnok

// The fingertip lies on this item's position. `fromAbove` is for a button at the bottom of the screen.
Item {
    id: _guide

    property bool fromAbove: false

    visible: false

    Item {
        id: guideFingersImageRoot
        rotation: _guide.fromAbove ? 180 : 0
        Picture {
            x: -27
            width: 66
            height: 72
            sprite: "Kit/Finger"
            SequentialAnimation on y  {
                running: _guide.visible
                loops: Animation.Infinite
                NumberAnimation {
                    from: 14
                    to: 0
                    duration: 380
                    easing.type: Easing.InQuad
                }
                NumberAnimation {
                    from: 0
                    to: 14
                    duration: 480
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
    Pill {
        id: guideFingersTextRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: _guide.fromAbove ? -116 : 88
        sprite: "Kit/Pill"
        text: Texts.ex(TextId.TapHere)
        textColor: Theme.price
    }
}
