import QtQuick
import Varnok

Dimmer {
    color: Theme.ink

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Picture {
            x: 130
            y: 130
            width: 392
            height: 402
            sprite: "Kit/Sunset"
            opacity: 0.55
        }
        Icon {
            id: characterImage
            x: 126
            y: 150
            size: 400
        }
        Column {
            x: 790
            y: 250
            width: 420
            spacing: 10
            IconLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "Icon_Battle"
                style: Theme.heading
                text: Texts.ex(TextId.BattleGoesOn)
            }
            Label {
                id: currentStageNameText
                width: parent.width
                height: 48
                centered: true
                style: Theme.title
                size: 30
            }
            Rule {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
            }
            Label {
                id: countdownText
                width: parent.width
                height: 30
                centered: true
                color: Theme.textMuted
            }
        }
        Item {
            id: oldManTouchSprite

            property bool eager: false

            x: 500
            y: 60
            width: 280
            height: 280

            Picture {
                anchors.fill: parent
                anchors.margins: -30
                sprite: "Kit/Glow"
                opacity: 0.6
            }
            Icon {
                size: 280
                sprite: "PetFull/3000"
                SequentialAnimation on y  {
                    running: oldManTouchSprite.eager
                    loops: Animation.Infinite
                    alwaysRunToEnd: true
                    NumberAnimation {
                        to: -14
                        duration: 160
                        easing.type: Easing.OutQuad
                    }
                    NumberAnimation {
                        to: 0
                        duration: 160
                        easing.type: Easing.InQuad
                    }
                }
            }
        }
        Repeater {
            model: 3
            Icon {
                x: 620
                y: 474 - index * 32
                size: 40
                sprite: "Icon_Up"
                opacity: 0.7 - index * 0.22
            }
        }
        Item {
            id: cookieRest
            x: 596
            y: 528
            width: 88
            height: 88
            Icon {
                id: cookieSprite
                size: 88
                sprite: "Battle/Mooncake"
            }
        }
        Label {
            x: 240
            y: 630
            width: 800
            height: 34
            centered: true
            size: 19
            text: Texts.ex(TextId.SwipeToReturn)
        }
    }
    DragArea {
        id: swipeArea
        anchors.fill: parent
    }
    Rectangle {
        id: burnInOnPanel
        anchors.fill: parent
        visible: false
        color: Theme.black
    }
}
