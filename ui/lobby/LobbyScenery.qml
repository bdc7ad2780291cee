import QtQuick
import Varnok

// The peaks at dusk with their four buildings. Only small things move, so that an idle lobby repaints little.
Backdrop {
    id: _scenery

    sprite: "Scene/Lobby"

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Picture {
            readonly property bool showsBuilding: true

            x: 966
            y: 135
            sprite: "Scene/MindTower"
        }
        Picture {
            readonly property bool showsBuilding: true

            x: 421
            y: 227
            sprite: "Scene/ForceHall"
        }
        Picture {
            readonly property bool showsBuilding: true

            x: 801
            y: 338
            sprite: "Scene/BuffShrine"
        }
        Picture {
            readonly property bool showsBuilding: true

            x: 151
            y: 342
            sprite: "Scene/Forge"
        }
        Picture {
            x: 20
            y: 545
            opacity: 0.5
            sprite: "Scene/Mist"
        }
        Picture {
            x: 760
            y: 535
            opacity: 0.4
            sprite: "Scene/Mist"
        }

        // The furnace and the shrine's flame.
        Repeater {
            model: [[320, 490, 700], [912, 460, 1100]]
            Picture {
                x: modelData[0] - width / 2
                y: modelData[1] - height / 2
                width: 72
                height: 72
                sprite: "Scene/LanternGlow"
                SequentialAnimation on opacity  {
                    running: _scenery.visible
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: 0.15
                        to: 0.7
                        duration: modelData[2]
                        easing.type: Easing.InOutSine
                    }
                    NumberAnimation {
                        from: 0.7
                        to: 0.15
                        duration: modelData[2]
                        easing.type: Easing.InOutSine
                    }
                }
            }
        }
        Drifter {
            sprite: "Scene/Smoke"
            from: Qt.point(341, 350)
            to: Qt.point(285, 235)
            seconds: 6
        }
        Drifter {
            sprite: "Scene/Smoke"
            from: Qt.point(341, 350)
            to: Qt.point(285, 235)
            seconds: 6
            phase: 0.5
        }
        Drifter {
            sprite: "Scene/SkyLantern"
            from: Qt.point(790, 330)
            to: Qt.point(900, 90)
            seconds: 34
            phase: 0.4
        }
        Drifter {
            sprite: "Scene/Petal"
            from: Qt.point(440, 340)
            to: Qt.point(250, 600)
            seconds: 9
            phase: 0.3
        }
        Drifter {
            sprite: "Scene/Petal"
            from: Qt.point(1190, 430)
            to: Qt.point(1000, 620)
            seconds: 7
            phase: 0.6
        }
    }
}
