import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Panel {
        x: 52
        y: 12
        width: 300
        height: 86
        Label {
            id: userNickname
            x: 52
            y: 3
            width: 234
            height: 28
            style: Theme.name
            size: 19
        }
        ProgressBar {
            id: hpBar
            x: 52
            y: 32
            width: 234
            sprite: "Kit/BarHealth"
        }
        ProgressBar {
            id: mpBar
            x: 52
            y: 56
            width: 234
            sprite: "Kit/BarMana"
        }
    }
    Icon {
        id: portraitImage
        x: 10
        y: 11
        size: 88
    }
    Row {
        x: 20
        y: 106
        spacing: 6
        BeginnerBuffView {
            id: beginnerBuff0
            icon: "Exp"
        }
        BeginnerBuffView {
            id: beginnerBuff1
            icon: "Gold"
        }
        BeginnerBuffView {
            id: beginnerBuff2
            icon: "TrainingPoint"
        }
    }
    MonsterHpBar {
        id: monsterHpAllRoot
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 22
    }
    FaceButton {
        id: stageRepeatRoot
        y: 18
        anchors.right: screenSaverButton.left
        anchors.rightMargin: 14
        width: 152
        face: Theme.darkFace
        selectedFace: Theme.jadeFace
        Icon {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            sprite: "Icon_Repeat"
            grey: !stageRepeatRoot.selected
        }
        Label {
            id: repeatTitleText
            x: 40
            width: 102
            height: parent.height
            centered: true
        }
        BattleHint {
            id: stageRepeatGuideRoot
            x: -42
            y: 68
            pointsUp: true
            text: Texts.ex(TextId.RepeatHint)
        }
    }
    Picture {
        id: dailyStageRepeatRoot
        y: 21
        anchors.right: stageRepeatRoot.right
        width: 190
        height: 42
        sprite: "Kit/Plaque"
        Icon {
            x: 12
            y: 8
            size: 26
            sprite: "Icon_Repeat"
        }
        Label {
            x: 42
            width: 94
            height: parent.height
            style: Theme.caption
            text: Texts.ex(TextId.RepeatsLeft)
        }
        Label {
            id: dailyStageRepeatCountText
            x: 136
            width: 42
            height: parent.height
            centered: true
            style: Theme.heading
        }
    }
    MedalButton {
        id: screenSaverButton
        y: 14
        anchors.right: returnButton.left
        anchors.rightMargin: 12
        size: 56
        icon: "Icon_Moon"
    }
    MedalButton {
        id: returnButton
        y: 14
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        size: 56
        icon: "Icon_Home"
    }
    MedalButton {
        id: stageClearButton
        anchors.top: returnButton.bottom
        anchors.topMargin: 22
        anchors.right: returnButton.right
        size: 56
        icon: "Icon_Check"
        text: Texts.ex(TextId.DevClearStage)
    }
    BattleStatusPanel {
        id: statusRoot
        x: Theme.margin
        y: 204
    }
}
