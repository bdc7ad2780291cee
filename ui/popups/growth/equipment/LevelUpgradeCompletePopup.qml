import QtQuick
import Varnok

// The outcome of a level-up: the levels and stats before and after, and the bar counting through each level gained.
Dialog {
    title: Texts.ex(TextId.UpgradeResult)
    dark: true
    panelWidth: 560
    panelHeight: 440

    ItemHeader {
        id: itemHeader

        anchors.horizontalCenter: parent.horizontalCenter
        size: 104
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        spacing: 16

        Label {
            width: 80
            height: 34
            horizontalAlignment: Text.AlignRight
            style: Theme.body
            color: Theme.textMuted
            text: Texts.ex(TextId.LevelTitle)
        }
        Label {
            id: currentLevelText

            width: 60
            height: 34
            centered: true
            style: Theme.name
        }
        Label {
            width: 30
            height: 34
            centered: true
            style: Theme.name
            color: Theme.goldLight
            text: "→"
        }
        Label {
            id: afterLevelText

            width: 60
            height: 34
            centered: true
            style: Theme.name
            color: Theme.bonus
        }
    }
    UpgradeStatLines {
        id: itemStatInfos

        y: 154
        width: parent.width
    }
    Label {
        y: 236
        width: parent.width
        height: 30
        centered: true
        style: Theme.heading
        text: Texts.ex(TextId.LevelUpDone)
    }
    ProgressBar {
        id: expGageImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 276
        width: parent.width - 40
        sprite: "Kit/BarProgress"
    }
    Label {
        id: expText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 276
        width: parent.width - 40
        height: 20
        centered: true
        style: Theme.caption
    }
}
