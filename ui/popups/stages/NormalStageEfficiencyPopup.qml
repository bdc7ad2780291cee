import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.StageYield)
    dark: true
    panelWidth: 836
    panelHeight: 580

    StageMap {
        id: mapImage
        width: parent.width
        height: 160

        Swash {
            id: stageNameText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 440
            height: 52
            centered: true
        }
        Pill {
            id: clearTimeText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98
            height: 32
            icon: "Icon_Clock"
            style: Theme.body
        }
        IconButton {
            id: leftButton
            x: 16
            y: 50
            icon: "Icon_ArrowLeft"
        }
        IconButton {
            id: rightButton
            x: parent.width - 72
            y: 50
            icon: "Icon_ArrowRight"
        }
    }
    Repeater {
        model: 3
        Label {
            x: 240 + 176 * index
            y: 170
            width: 160
            height: 30
            horizontalAlignment: Text.AlignRight
            style: Theme.heading
            text: Texts.ex([TextId.YieldOneMinute, TextId.YieldOneHour, TextId.YieldEightHours][index])
        }
    }
    ScrollList {
        id: coinEfficiencyInfos
        y: 204
        width: parent.width + 12
        height: 208
    }
    Label {
        y: 420
        width: parent.width
        height: 28
        centered: true
        style: Theme.caption
        color: Theme.textMuted
        text: Texts.ex(TextId.YieldNote)
    }
    Pill {
        id: beginnerBuffRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 456
        height: 36
        visible: false
        icon: "Icon_Boost"
        style: Theme.body
        textColor: Theme.bonus
        text: Texts.ex(TextId.IncludesBeginnerBonus)
    }
    Label {
        id: beginnerBuffText
        y: 456
        width: parent.width
        height: 36
        visible: false
        centered: true
        text: Texts.ex(TextId.BeginnerBonusEnded)
    }
}
