import QtQuick
import Varnok

// The fingertip lies on this item's position. `fromAbove` is for a button at the bottom of the screen. In the scene the
// hand and its caption are drawn over the chat's bars and every sign, as they are in a popup, and must keep off the
// signs, whose words they would hide.
Item {
    id: _guide

    property bool fromAbove: false
    // "end" puts the caption past the wrist; "left" or "right" beside the hand, for a finger on the bottom bar, whose
    // caption above the hand would lie on the signs of the scenery.
    property string captionSide: "end"

    visible: false

    Item {
        id: guideFingersImageRoot
        Item {
            readonly property bool liesOverChat: true
            readonly property bool keepsOffSigns: true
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
            readonly property bool keepsOffSigns: true
            Pill {
                // The hand reaches 27 to one side of its tip and 39 to the other, and its wrist bobs from 72 to 86
                // away; a caption beside it keeps level with its lower half.
                readonly property real toLeft: _guide.fromAbove ? 39 : 27
                readonly property real toRight: _guide.fromAbove ? 27 : 39

                x: _guide.captionSide === "left" ? -toLeft - 6 - width : _guide.captionSide === "right" ? toRight + 6 : -width / 2
                y: _guide.captionSide !== "end" ? (_guide.fromAbove ? -50 : 22) : _guide.fromAbove ? -116 : 88
                sprite: "Kit/Pill"
                text: Texts.ex(TextId.TapHere)
                textColor: Theme.price
            }
        }
    }
}
