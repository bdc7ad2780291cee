import QtQuick
import Varnok

// The tab of a weekly ladder: its next stage, what that pays and what it takes from the hero.
FullScreen {
    id: _tab

    property alias note: _note.text
    property alias showsFoe: monsterImage.visible

    icon: "Icon_StageWanted"
    backdrop: "Scene/Menu"

    StageMap {
        id: _map
        x: 10
        y: 10
        width: parent.width - 20
        height: parent.height - 112
        sprite: mapImage.sprite

        Picture {
            id: mapImage
            visible: false
        }

        Picture {
            id: monsterImage
            x: parent.width * 0.6 - width / 2
            y: parent.height * 0.1
            width: parent.height * 0.85
            height: width
            fillMode: Picture.Fit
            grey: true
        }
        Swash {
            id: stageNameText_Main
            x: 30
            y: 10
            width: Math.min(520, parent.width - x)
            height: 52
            sprite: "Kit/SwashRed"
        }
        Icon {
            id: stageAttributeImage
            x: 8
            y: 12
            size: 48
        }
        Label {
            id: stageNameText_Sub
            visible: false
        }
        DebuffBox {
            id: debuffInfoRoot
            x: 12
            y: 74
        }
        Pill {
            id: _note
            x: 10
            y: parent.height - 42
            height: 32
            icon: "Icon_Clock"
            style: Theme.body
        }
    }
    Label {
        x: 12
        y: parent.height - 92
        height: 22
        style: Theme.paperCaption
        text: Texts.ex(TextId.LadderPrize)
    }
    PrizeCell {
        id: prizeCell
        x: 10
        y: parent.height - 66
        width: 240
    }
    StageToolButton {
        id: rewardListButton
        x: 262
        y: battleStartButton.y
        icon: "Icon_All"
        text: Texts.ex(TextId.LadderPrizes)
    }
    StageToolButton {
        id: forceEquipmentButton
        x: rewardListButton.x + rewardListButton.width + 6
        y: battleStartButton.y
        icon: "Icon_Edit"
        text: Texts.ex(TextId.LadderForces)
    }
    TextButton {
        id: battleStartButton
        x: forceEquipmentButton.x + forceEquipmentButton.width + 8
        y: parent.height - 84
        width: parent.width - x - 10
        height: 76
        icon: "Icon_Battle"
        text: Texts.ex(TextId.Fight)
    }
}
