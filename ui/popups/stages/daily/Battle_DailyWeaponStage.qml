import QtQuick
import Varnok

FullScreen {
    id: _tab

    property bool hasStage: true

    title: Texts.ex(TextId.TrialsTitle)
    icon: "Icon_StageDaily"
    backdrop: "Scene/Menu"
    sideWidth: 274
    header: GameBasicCoins {
        id: gameBasicCoins
        anchors.right: parent.right
    }
    side: ScrollList {
        id: chapterList
        x: 2
        y: 4
        width: parent.width + 8
        height: parent.height - y
        padding: 4
        spacing: 4
    }

    ScrollList {
        id: stageList
        x: 4
        y: 4
        width: 416
        height: parent.height - 8
        padding: 6
    }
    StageMap {
        id: _preview
        x: 424
        y: 10
        width: parent.width - x - 10
        height: parent.height - 316
        sprite: mapImage.sprite
        visible: _tab.hasStage

        Picture {
            id: mapImage
            visible: false
        }
        Swash {
            id: stageNameText
            x: 30
            y: 10
            width: Math.min(420, parent.width - x)
            height: 48
            sprite: "Kit/SwashInk"
        }
        Icon {
            id: attributeImage
            x: 8
            y: 10
            size: 48
        }
        Pill {
            x: 10
            y: parent.height - 42
            height: 32
            icon: "DailyStageTicket"
            style: Theme.body
            text: Texts.ex(TextId.TrialNote)
        }
    }
    Card {
        id: _rewards
        x: _preview.x
        y: _preview.y + _preview.height + 8
        width: _preview.width
        height: 112
        wash: true
        visible: _tab.hasStage

        Label {
            x: 14
            y: 8
            height: 26
            style: Theme.paperBody
            text: Texts.ex(TextId.TrialRewards)
        }
        Flow {
            x: 12
            y: 42
            width: parent.width - 24
            spacing: 6

            StageReward {
                id: trainingPointReward
                icon: "TrainingPoint"
                name: Texts.ex(TextId.MartialMedal)
            }
            StageReward {
                id: goldReward
                icon: "Gold"
                name: Texts.ex(TextId.Coin)
            }
            StageReward {
                id: weaponPointReward
            }
        }
    }
    RunCountStepper {
        id: runCount
        x: _preview.x
        y: parent.height - 88
        ticketIcon: "DailyStageTicket"
    }
    StageToolButton {
        id: fastClearButton
        x: _preview.x + 262
        y: battleStartButton.y
        face: Theme.blueFace
        icon: "Icon_Sweep"
        text: Texts.ex(TextId.Sweep)
    }
    TextButton {
        id: battleStartButton
        x: fastClearButton.x + fastClearButton.width + 8
        y: parent.height - 84
        width: parent.width - x - 10
        height: 76
        icon: "Icon_Battle"
        text: Texts.ex(TextId.Fight)
    }
    DailyStageFastClearPopup {
        id: dailyStageFastClearPopup
        parent: _tab
    }
}
