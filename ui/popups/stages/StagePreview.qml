import QtQuick
import Varnok

Item {
    id: _preview

    property bool hard: false

    StageMap {
        id: mapImage
        width: parent.width
        height: parent.height - _rewards.height - 8
        color: _preview.hard ? Theme.shortfall : Theme.white

        Icon {
            anchors.centerIn: leaderImage
            size: leaderImage.size * 1.3
            sprite: "Kit/Glow"
            opacity: 0.6
        }
        Icon {
            id: leaderImage
            x: parent.width * 0.62 - size / 2
            y: parent.height * 0.94 - size
            size: parent.height * 0.84
        }
        Swash {
            id: stageNameText
            x: 30
            y: 10
            width: Math.min(420, parent.width - x)
            height: 48
            sprite: _preview.hard ? "Kit/SwashRed" : "Kit/SwashInk"
        }
        Icon {
            id: attributeImage
            x: 8
            y: 10
            size: 48
        }
        Pill {
            id: bossNameText
            x: 10
            y: 66
            visible: text !== ""
            icon: "Icon_Skull"
            textColor: Theme.warning
        }
        Label {
            x: 14
            y: clearTimeText.y - 22
            maxWidth: 160
            style: Theme.outlinedCaption
            text: Texts.ex(TextId.BestTime)
        }
        Pill {
            id: clearTimeText
            x: 10
            y: parent.height - 42
            height: 32
            icon: "Icon_Clock"
            style: Theme.body
        }
    }
    Card {
        id: _rewards
        anchors.bottom: parent.bottom
        width: parent.width
        height: 196
        wash: true

        Flow {
            x: 12
            y: 12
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
                id: gemReward
                icon: "Gem"
                name: Texts.ex(TextId.Gem)
            }
            StageReward {
                id: demonSoulReward
                visible: false
                icon: "DemonSoul"
                name: Texts.ex(TextId.PreviewDemonSoul)
            }
            StageReward {
                id: eventCoinReward
                visible: false
            }
        }
        Row {
            id: rewardItemRoot
            x: 18
            y: 130
            spacing: 6

            Label {
                height: 52
                maxWidth: 130
                style: Theme.paperBody
                text: Texts.ex(TextId.PreviewEquipment)
            }
            Slot {
                id: rewardItemGrade0
                size: 52
                frame: "Item_Slot_Common_0"
                icon: "CommonBox"
            }
            Slot {
                id: rewardItemGrade1
                size: 52
                frame: "Item_Slot_Rare_0"
                icon: "RareBox"
            }
            Slot {
                id: rewardItemGrade2
                size: 52
                frame: "Item_Slot_Epic_0"
                icon: "EpicBox"
            }
            Slot {
                id: rewardItemGrade3
                size: 52
                frame: "Item_Slot_Hero_0"
                icon: "HeroBox"
            }
            Slot {
                id: rewardItemGrade4
                size: 52
                frame: "Item_Slot_Legend_0"
                icon: "LegendBox"
            }
            Slot {
                id: rewardItemGrade5
                size: 52
                frame: "Item_Slot_Mythic_0"
                icon: "MingradeBox"
            }
        }
    }
}
