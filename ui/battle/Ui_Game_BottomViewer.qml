import QtQuick
import Varnok

Item {
    anchors.fill: parent

    // Between the reward buffs and the skill bar.
    Item {
        x: 282 + (parent.width - 930 - width) / 2 - 8
        anchors.bottom: parent.bottom
        width: Math.min(parent.width - 946, 480)
        height: 104

        Label {
            id: stageNameText
            width: parent.width
            height: 36
            style: Theme.name
            size: 20
            outline: 2
            text: Texts.ex(TextId.DamageTest)
        }
        ProgressBar {
            id: stageFillAmountImage
            y: 60
            width: parent.width - 66
            height: 14
            sprite: "Kit/BarGold"
            Icon {
                id: progressPlayerImage
                x: parent.width * parent.fill - width / 2
                y: -14
                size: 36
            }
        }
        Label {
            id: stageProgressText
            anchors.right: parent.right
            y: 52
            width: 48
            height: 28
            horizontalAlignment: Text.AlignRight
            color: Theme.goldLight
        }
    }
    ProgressBar {
        id: stageClearRemainTimeRoot
        y: 92
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 28
        width: 190
        fill: 1
        visible: false
        Icon {
            x: -20
            y: -5
            size: 30
            sprite: "Icon_Hourglass"
        }
    }
    AutoBattleButton {
        id: autoBattle
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
    }
}
