import QtQuick
import Varnok

// The fingertip lies on this item's position. `fromAbove` is for a button at the bottom of the screen. In the scene the
// hand and its caption are drawn over the chat's bars and every sign, as they are in a popup.
Item {
    id: _guide

    property bool fromAbove: false

    visible: false

    Item {
        id: guideFingersImageRoot
        Item {
            readonly property bool liesOverChat: true
            Item {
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
        }
    }
    Item {
        id: guideFingersTextRoot
        Item {
            readonly property bool liesOverChat: true
            Pill {
                x: -width / 2
                y: _guide.fromAbove ? -116 : 88
                sprite: "Kit/Pill"
                text: Texts.ex(TextId.TapHere)
                textColor: Theme.price
            }
        }
    }
}
