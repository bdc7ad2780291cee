import QtQuick
import Varnok

// Lanterns rise into the dusk while the reward is counted down.
Blocker {
    id: _film

    anchors.fill: parent

    Backdrop {
        sprite: "Scene/Title"
    }
    Repeater {
        model: 9

        Picture {
            x: _film.width * (0.06 + 0.11 * index)
            y: _film.height * (0.4 + 0.09 * (index * 4 % 5)) - progressBar.fill * (170 + 50 * (index % 3))
            scale: 0.9 + 0.35 * (index % 3)
            sprite: "Scene/SkyLantern"
        }
    }
    Label {
        x: parent.width / 2 - 560
        y: parent.height / 2 - 150
        width: 560
        style: Theme.banner
        size: 56
        text: Texts.builtin(BuiltinId.TeaBreak)
        centered: true
    }
    Panel {
        y: parent.height - height - 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 124

        Label {
            id: countdownText

            y: 16
            width: parent.width
            style: Theme.heading
            centered: true
        }
        ProgressBar {
            id: progressBar

            x: 32
            y: 54
            width: parent.width - 64
            fill: 0
            sprite: "Kit/BarGold"
        }
        Label {
            y: 84
            width: parent.width
            style: Theme.caption
            text: Texts.builtin(BuiltinId.ForgoReward)
            centered: true
        }
    }
    CloseButton {
        id: closeButton

        x: parent.width - width - Theme.margin
        y: Theme.margin
    }
}
