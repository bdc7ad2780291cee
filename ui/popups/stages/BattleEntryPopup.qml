import QtQuick
import Varnok

FullScreen {
    id: _window

    property bool hasSideCards: false

    title: Texts.ex(TextId.BattleTitle)
    icon: "Icon_Battle"
    backdrop: "Scene/Menu"
    paper: false
    header: GameBasicCoins {
        id: gameBasicCoins
        anchors.right: parent.right
    }

    StageMap {
        id: mapImage
        x: 6
        y: 6
        width: parent.width - 12 - (_window.hasSideCards ? cardGrid.width * cardGrid.scale + 12 : 0)
        height: parent.height - 12

        Picture {
            anchors.fill: parent
            sprite: "Kit/Vignette"
            fillMode: Picture.Stretch
        }
        Icon {
            anchors.centerIn: bossImage
            size: bossImage.size * 1.3
            sprite: "Kit/Glow"
            opacity: 0.7
        }
        // A standing picture has its feet on the bottom edge of its box, a hair above it, and both fighters stand on
        // the top of the progress strip. On a wide card the room under the chapter's name bounds their size.
        Icon {
            id: bossImage
            x: parent.width * 0.72 - size / 2
            y: _foot.y - size * 0.99
            size: Math.min(420, parent.width * 0.45, _foot.y - 140)
        }
        // The hero as he is dressed, facing the chapter's boss.
        Item {
            id: heroView

            x: parent.width * 0.3 - width / 2
            y: _foot.y - height * 0.92
            width: bossImage.size * 1.1
            height: width
        }
        Swash {
            x: 16
            y: 20
            width: 380
            height: 68
            icon: "Icon_StageNormal"
            style: Theme.banner
            text: Texts.ex(TextId.TheRoad)
        }
        Label {
            id: chapterNameText
            x: 40
            y: 92
            maxWidth: 480
            style: Theme.title
            outline: 3
        }
        Rectangle {
            id: _foot
            anchors.bottom: parent.bottom
            width: parent.width
            height: 108
            color: Theme.dim

            IconLabel {
                x: 24
                y: 18
                maxWidth: 116
                icon: "Icon_StageNormal"
                text: Texts.ex(TextId.Normal)
            }
            ProgressBar {
                id: normalProgress
                x: 148
                y: 21
                width: _go.x - x - 40
                height: 24
            }
            IconLabel {
                x: 24
                y: 62
                maxWidth: 116
                icon: "Icon_StageHard"
                text: Texts.ex(TextId.Hard)
            }
            ProgressBar {
                id: hardProgress
                x: 148
                y: 65
                width: normalProgress.width
                height: 24
                sprite: "Kit/BarHealth"
            }
            TextButton {
                id: _go
                x: parent.width - width - 20
                y: 18
                width: Math.min(300, parent.width * 0.33)
                height: 76
                icon: "Icon_Battle"
                text: Texts.ex(TextId.ChooseStage)
                scale: normalStageButton.pressed ? 0.96 : 1
            }
        }
        Tappable {
            id: normalStageButton
            anchors.fill: parent
        }
    }
    // The cards of the other kinds of stage, which the popup puts here in the order of their rows. More of them than
    // the window's height holds are drawn smaller, all alike.
    Grid {
        id: cardGrid
        x: parent.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        spacing: 12
        transformOrigin: Item.Right
        scale: height > 0 ? Math.min(1, (parent.height - 12) / height) : 1
    }
}
