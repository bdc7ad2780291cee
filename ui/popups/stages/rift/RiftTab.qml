import QtQuick
import Varnok

// The tab of either rift: a floor with what it pays and takes, its tickets and the runs in a row.
FullScreen {
    id: _tab

    property string ticketIcon: "RiftStageTicket"
    property string soulIcon: "DemonSoul"
    property string pointIcon: "RiftPoint"
    property alias tradeNote: _tradeNote.text
    property alias sweepNote: fastClearPopup.note

    backdrop: "Scene/Menu"
    header: GameBasicCoins {
        id: gameBasicCoins
        anchors.right: parent.right
    }

    StageMap {
        id: _map
        x: 10
        y: 10
        width: 600
        height: parent.height - 112
        sprite: mapImage.sprite

        Picture {
            id: mapImage
            visible: false
        }
        Swash {
            id: stageNameText_Main
            x: 62
            y: 10
            width: Math.min(460, parent.width - x)
            height: 52
            sprite: "Kit/SwashRed"
        }
        Icon {
            id: stageAttributeImage
            x: 10
            y: 12
            size: 48
        }
        IconButton {
            id: leftStageButton
            x: 8
            y: parent.height / 2 - height / 2
            width: 52
            icon: "Icon_ArrowLeft"
        }
        IconButton {
            id: rightStageButton
            x: parent.width - width - 8
            y: parent.height / 2 - height / 2
            width: 52
            icon: "Icon_ArrowRight"
        }
        Pill {
            x: 12
            y: parent.height - 44
            height: 32
            icon: _tab.ticketIcon
            style: Theme.body
            text: stageNameText_Sub.text
        }
        Label {
            id: stageNameText_Sub
            visible: false
        }
        DebuffBox {
            id: debuffInfoRoot
            x: parent.width - width - 10
            y: parent.height - height - 10
            width: 330
        }
    }
    Card {
        id: _rewards
        x: _map.x + _map.width + 10
        y: 10
        width: parent.width - x - 10
        height: 212 // Two rows of rewards, and the drops' grades below them.
        wash: true

        Label {
            x: 14
            y: 8
            height: 26
            style: Theme.paperBody
            text: Texts.ex(TextId.RiftRewards)
        }
        Flow {
            x: 12
            y: 40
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
                id: pointReward
                icon: _tab.pointIcon
                name: Texts.ex(_tab.pointIcon === "RiftPoint" ? TextId.RiftShard : TextId.AbyssShard)
            }
            StageReward {
                id: hardDemonSoulReward
                icon: "HardDemonSoul"
                name: Texts.ex(TextId.GreaterDemonSoul)
            }
        }
        Label {
            x: 14
            y: parent.height - 36
            height: 26
            style: Theme.paperCaption
            text: Texts.ex(TextId.RiftDrops)
        }
        Row {
            x: 90
            y: parent.height - 42
            spacing: 4

            Icon {
                id: gradeMarker0
                size: 34
                sprite: "Item_Slot_Common_0"
            }
            Icon {
                id: gradeMarker1
                size: 34
                sprite: "Item_Slot_Rare_0"
            }
            Icon {
                id: gradeMarker2
                size: 34
                sprite: "Item_Slot_Epic_0"
            }
            Icon {
                id: gradeMarker3
                size: 34
                sprite: "Item_Slot_Hero_0"
            }
            Icon {
                id: gradeMarker4
                size: 34
                sprite: "Item_Slot_Legend_0"
            }
            Icon {
                id: gradeMarker5
                size: 34
                sprite: "Item_Slot_Mythic_0"
            }
        }
    }
    Card {
        id: _trade
        x: _rewards.x
        y: _rewards.y + _rewards.height + 8
        width: _rewards.width
        height: 120

        Label {
            x: 14
            y: 8
            height: 26
            style: Theme.paperBody
            text: Texts.ex(TextId.RiftTrade)
        }
        Label {
            id: _tradeNote
            x: 14
            y: 36
            width: parent.width - 28
            height: 22
            style: Theme.paperCaption
        }
        Pill {
            id: soulBalanceText
            x: 14
            y: 70
            height: 36
            icon: _tab.soulIcon
            style: Theme.body
        }
        Pill {
            id: pointBalanceText
            x: soulBalanceText.x + soulBalanceText.width + 8
            y: 70
            height: 36
            icon: "RiftPoint"
            style: Theme.body
        }
        IconButton {
            id: stepOpenButton
            x: transformButton.x - width - 8
            y: 64
            width: 48
            icon: "Icon_Info"
        }
        TextButton {
            id: transformButton
            x: parent.width - width - 12
            y: 62
            width: 150
            height: 50
            face: Theme.jadeFace
            icon: _tab.ticketIcon
            text: Texts.ex(TextId.RiftTrade)
        }
        IconButton {
            id: shopButton
            x: (stepOpenButton.visible ? stepOpenButton.x : transformButton.x) - width - 8
            y: 64
            width: 48
            icon: "Icon_Shop"
        }
    }
    Card {
        id: chargingRoot
        x: _rewards.x
        y: _trade.y + _trade.height + 8
        width: _rewards.width
        height: 96

        Label {
            x: 14
            y: 6
            width: parent.width - 28
            height: 22
            style: Theme.paperCaption
            text: Texts.ex(TextId.GaugeNote)
        }
        Icon {
            x: 14
            y: 36
            size: 48
            sprite: "LegendBox"
        }
        ProgressBar {
            id: chargingFillImage
            x: 70
            y: 48
            width: parent.width - 250
            height: 26
            sprite: chargingFullRoot.visible ? "Kit/BarGold" : "Kit/BarProgress"
            text: chargingCountText.text
        }
        Label {
            id: chargingCountText
            visible: false
        }
        TextButton {
            id: claimButton
            x: parent.width - 164
            y: 36
            width: 150
            height: 50
            face: chargingFullRoot.visible ? Theme.jadeFace : Theme.blueFace
            text: Texts.ex(TextId.ClaimGauge)

            Badge {
                id: chargingFullRoot
            }
            Icon {
                id: chargingNotFullRoot
                anchors.right: parent.right
                size: 28
                sprite: "Icon_Lock"
            }
        }
    }
    RunCountStepper {
        id: runCount
        x: _map.x + _map.width + 10
        y: parent.height - 88
        ticketIcon: _tab.ticketIcon
    }
    StageToolButton {
        id: autoSellButton
        x: _map.x
        y: battleStartButton.y
        face: Theme.blueFace
        icon: "Icon_Bag"
        text: Texts.ex(TextId.AutoSell)

        Icon {
            id: autoSellLock
            anchors.right: parent.right
            size: 28
            sprite: "Icon_Lock"
        }
    }
    StageToolButton {
        id: fastClearButton
        x: runCount.x + runCount.width + 10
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
    Dialog {
        id: demonSoulStepRoot
        parent: _tab
        visible: false
        title: Texts.ex(TextId.RiftPrices)
        panelWidth: 420
        panelHeight: 600
        closable: false

        Column {
            id: stepListRoot
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
        }
        TextButton {
            id: stepCloseButton
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height
            width: 160
            text: Texts.ex(TextId.Ok)
        }
    }
    MaterialSettingPopup {
        id: materialSettingPopup
        parent: _tab
    }
    RiftStageFastClearPopup {
        id: fastClearPopup
        parent: _tab
    }
}
