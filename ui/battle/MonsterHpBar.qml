import QtQuick
import Varnok

Item {
    width: 460
    height: 74

    Item {
        id: currentMonsterHpRoot
        anchors.fill: parent
        visible: false
        // The name sits a little above its box, so that the tails of its letters keep clear of the plaque.
        Label {
            id: monsterNameText
            x: 16
            y: -4
            width: 428
            height: 34
            style: Theme.name
            outline: 2.2
        }
        Picture {
            y: 36
            width: parent.width
            height: 38
            sprite: "Kit/Plaque"
            Picture {
                x: 9
                y: 7
                width: 386
                height: 24
                sprite: "Kit/BarTrack"
                Picture {
                    id: monsterHpFillAmount_Rear
                    anchors.fill: parent
                    anchors.margins: 2
                    sprite: "Kit/BarWhite"
                    opacity: 0.8
                }
                Picture {
                    id: monsterHpFillAmount_Front
                    anchors.fill: parent
                    anchors.margins: 2
                    sprite: "Kit/BarWhite"
                }
            }
            Label {
                id: monsterHpLineCountText
                x: 398
                width: 54
                height: parent.height
                centered: true
                style: Theme.heading
                size: 22
            }
        }
    }
    Item {
        id: monsterHpDirectionRoot

        property real progress: 0

        y: 55
        width: parent.width
        visible: false

        Repeater {
            model: 5
            Icon {
                x: 6 + index * 84
                y: -height / 2 + (index % 2 ? -14 : 14) * monsterHpDirectionRoot.progress
                size: 104
                sprite: "Effect/Spark"
                rotation: index * 50
                scale: 0.4 + monsterHpDirectionRoot.progress * 0.6
                opacity: 1 - monsterHpDirectionRoot.progress
            }
        }
        NumberAnimation on progress  {
            from: 0
            to: 1
            duration: 550
            running: monsterHpDirectionRoot.visible
        }
    }
}
