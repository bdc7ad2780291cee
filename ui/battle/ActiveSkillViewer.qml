import QtQuick
import Varnok

// Children are marks on the corners of a bound skill.
Item {
    property alias frame: frameImage.sprite
    default property alias marks: _marks.data

    width: 84
    height: 116

    Item {
        id: deactiveRoot
        anchors.fill: parent
        Picture {
            width: 84
            height: 84
            sprite: "Item_Slot_None"
            opacity: 0.7
            Label {
                y: 83
                width: parent.width
                height: 32
                centered: true
                style: Theme.caption
                color: Theme.textMuted
                text: Texts.ex(TextId.EmptySlot)
            }
        }
    }
    Item {
        id: activeRoot
        anchors.fill: parent
        visible: false
        Tappable {
            id: skillButton
            width: 84
            height: 84
            scale: pressed ? 0.94 : 1
            Picture {
                id: frameImage
                anchors.fill: parent
            }
            Icon {
                id: skillImage
                anchors.centerIn: parent
                size: 62
            }
            Item {
                id: coolTimeRoot
                anchors.fill: parent
                Picture {
                    anchors.fill: parent
                    sprite: "Kit/LockCover"
                    opacity: 0.45
                }
                RadialFill {
                    id: coolTimeFillImage
                    anchors.fill: parent
                }
                Label {
                    id: coolTimeText
                    anchors.fill: parent
                    centered: true
                    style: Theme.outlined
                    size: 26
                }
            }
            Item {
                id: _marks
                anchors.fill: parent
            }
        }
        Label {
            id: nameText
            x: -8
            y: 83
            width: 100
            height: 32
            centered: true
            wrap: true
            style: Theme.caption
        }
    }
}
