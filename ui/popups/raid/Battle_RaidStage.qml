import QtQuick
import Varnok

// The raid's tab: this week's boss and what is left of him, his pay, the party, and the way in.
FullScreen {
    id: _tab

    title: Texts.ex(TextId.RaidTabTitle)
    icon: "Icon_StageRaid"
    backdrop: "Scene/Menu"
    // While a panel is up, its own cross takes the place of the screen's.
    closable: !raidOrderSettingPopup.visible && !rankRewardPanel.visible

    StageMap {
        id: _map
        x: 10
        y: 10
        width: 600
        height: parent.height - 20
        sprite: raidStageBackground.sprite

        Picture {
            id: raidStageBackground
            visible: false
        }
        Swash {
            id: stageNameText_Main
            x: 20
            y: 10
            width: Math.min(520, parent.width - x)
            height: 52
            sprite: "Kit/SwashRed"
        }
        Label {
            id: stageNameText_Sub
            visible: false
        }
        Pill {
            x: 12
            y: 72
            height: 34
            icon: "Icon_Skull"
            style: Theme.body
            text: remainEnemyHpText.text
        }
        Label {
            id: remainEnemyHpText
            visible: false
        }
        ProgressBar {
            id: remainEnemyHpFill
            x: 12
            y: 112
            width: 300
            height: 20
            color: Theme.health
        }
        DebuffBox {
            id: debuffInfoRoot
            x: 12
            y: 142
        }
        Rectangle {
            y: parent.height - 112
            width: parent.width
            height: 112
            color: Theme.shade
        }
        Label {
            x: 12
            y: parent.height - 106
            height: 22
            style: Theme.outlinedCaption
            text: Texts.ex(TextId.RaidTabRewards)
        }
        ScrollList {
            id: rewardList
            x: 10
            y: parent.height - 80
            width: parent.width - 20
            height: 74
            horizontal: true
            spacing: 8
        }
    }
    Item {
        id: _side
        x: 620
        y: 10
        width: parent.width - x - 10
        height: parent.height - 20

        Pill {
            x: 0
            y: 0
            height: 34
            icon: "Icon_Crown"
            style: Theme.body
            text: Texts.ex(TextId.RaidTabBest) + "  " + myBestText.text
        }
        Label {
            id: myBestText
            visible: false
        }
        Pill {
            id: _reset
            x: 0
            y: 40
            height: 30
            icon: "Icon_Clock"
            style: Theme.caption
            text: rankInitializeRemainTimeText.text
        }
        Label {
            id: rankInitializeRemainTimeText
            visible: false
        }
        Panel {
            id: characterRoot
            y: 80
            width: parent.width
            height: 250

            Label {
                x: 16
                y: 8
                height: 26
                style: Theme.heading
                text: Texts.ex(TextId.RaidTabParty)
            }
            Row {
                x: 10
                y: 38
                spacing: (parent.width - 20 - 4 * 150) / 3

                Column {
                    RaidCharacterInfoView {
                        id: raidCharacterInfoView0
                    }
                    Label {
                        id: characterOrderNameText0
                        width: 150
                        height: 26
                        centered: true
                        style: Theme.body
                    }
                }
                Column {
                    RaidCharacterInfoView {
                        id: raidCharacterInfoView1
                    }
                    Label {
                        id: characterOrderNameText1
                        width: 150
                        height: 26
                        centered: true
                        style: Theme.body
                    }
                }
                Column {
                    RaidCharacterInfoView {
                        id: raidCharacterInfoView2
                    }
                    Label {
                        id: characterOrderNameText2
                        width: 150
                        height: 26
                        centered: true
                        style: Theme.body
                    }
                }
                Column {
                    RaidCharacterInfoView {
                        id: raidCharacterInfoView3
                    }
                    Label {
                        id: characterOrderNameText3
                        width: 150
                        height: 26
                        centered: true
                        style: Theme.body
                    }
                }
            }
        }
        RunCountStepper {
            id: runCountStepper
            x: 0
            y: parent.height - 180
            ticketIcon: "RaidStageTicket"
        }
        StageToolButton {
            id: rankingButton
            x: parent.width - 3 * width - 16
            y: parent.height - 180
            icon: "Icon_Ranking"
            text: Texts.ex(TextId.RaidTabRanking)
        }
        StageToolButton {
            id: orderButton
            x: parent.width - 2 * width - 8
            y: parent.height - 180
            icon: "Icon_Edit"
            text: Texts.ex(TextId.RaidTabOrder)
        }
        StageToolButton {
            id: rewardListButton
            x: parent.width - width
            y: parent.height - 180
            icon: "Icon_All"
            text: Texts.ex(TextId.RaidTabRewardList)
        }
        TextButton {
            id: battleStartButton
            y: parent.height - 84
            width: parent.width
            height: 76
            icon: "Icon_Battle"
            text: Texts.ex(TextId.Fight)
        }
    }
    // The tab's own texts would show through the lacquer of either panel.
    Dimmer {
        visible: rankRewardPanel.visible || raidOrderSettingPopup.visible
    }
    Panel {
        id: rankRewardPanel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: parent.width - 8
        height: parent.height - 8

        RankRewardPopup {
            id: rankRewardPopup
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: Math.min(900, parent.width - 40)
            height: parent.height - 32
        }
    }
    // Each panel's cross stands in the very place of the screen's, above the frame.
    CloseButton {
        id: closeRankingButton
        visible: rankRewardPanel.visible
        x: parent.width - width + 12
        y: -78
    }
    RaidOrderSettingPopup {
        id: raidOrderSettingPopup
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: parent.width - 8
        height: parent.height - 8
    }
    CloseButton {
        id: closeOrderButton
        visible: raidOrderSettingPopup.visible
        x: parent.width - width + 12
        y: -78
    }
}
