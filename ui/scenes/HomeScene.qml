import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Backdrop {
        sprite: "Scene/Title"
    }
    Item {
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: 720

        Repeater {
            model: 7

            Drifter {
                sprite: "Scene/SkyLantern"
                from: Qt.point(60 + index * 97 % 640, 560)
                to: Qt.point(from.x + 90, 60)
                seconds: 46 + index * 5
                phase: (0.15 + index * 0.37) % 1
                scale: 0.45 + index % 3 * 0.2
                brightness: 0.85
            }
        }
        Repeater {
            model: 3

            Drifter {
                sprite: "Scene/Bird"
                from: Qt.point(560 - index * 44, 190 + index * 17)
                to: Qt.point(from.x + 820, from.y - 120)
                seconds: 34
                phase: 0.2
                sway: 5 + index * 2
                scale: 1 - index * 0.15
            }
        }
        Picture {
            id: localeImgTitleName

            x: 20
            y: 50
            width: 640
            height: 300
        }
        Label {
            x: 60
            y: 344
            width: 560
            text: Texts.builtin(BuiltinId.TitleMotto)
            style: Theme.name
            color: Theme.textBright
            outline: 2.2
            rich: true
            centered: true
        }
        Repeater {
            model: 14

            Drifter {
                sprite: "Scene/Petal"
                from: Qt.point(1420 - index * 173 % 800, -40 + index * 61 % 220)
                to: Qt.point(from.x - 760, from.y + 620)
                seconds: 11 + index % 5 * 2
                phase: index * 0.29 % 1
                sway: 14
                turns: index % 2 ? 2 : -1.5
                scale: 0.7 + index % 4 * 0.2
            }
        }
    }
    // The whole screen starts the game.
    Tappable {
        id: gameStartButton

        anchors.fill: parent
        visible: false

        Swash {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 44
            width: 460
            height: 76
            sprite: "Kit/SwashRed"

            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -8
                maxWidth: 360
                text: Texts.builtin(BuiltinId.TapToBegin)
                style: Theme.title
                size: 32

                SequentialAnimation on opacity  {
                    running: gameStartButton.visible
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: 0.6
                        duration: 1100
                        easing.type: Easing.InCubic
                    }
                    NumberAnimation {
                        to: 1
                        duration: 900
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
    }
    SafeArea {
        Tappable {
            id: versionButton

            x: Theme.margin
            anchors.bottom: parent.bottom
            width: 240
            height: Theme.leastTappable

            Label {
                id: versionText

                anchors.fill: parent
                style: Theme.caption
                color: Theme.textMuted
            }
        }
    }
}
