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
    // In the columns of the stat lines below it, so that the levels stand over the stats.
    Item {
        y: 112
        width: parent.width
        height: 34

        Label {
            x: 10
            width: parent.width * 0.34
            height: parent.height
            style: Theme.body
            color: Theme.textMuted
            text: Texts.ex(TextId.LevelTitle)
        }
        Label {
            id: currentLevelText

            x: parent.width * 0.36
            width: parent.width * 0.24
            height: parent.height
            horizontalAlignment: Text.AlignRight
            style: Theme.name
        }
        Label {
            x: parent.width * 0.62
            width: parent.width * 0.08
            height: parent.height
            centered: true
            style: Theme.name
            color: Theme.goldLight
            text: "→"
        }
        Label {
            id: afterLevelText

            anchors.right: parent.right
            anchors.rightMargin: 10
            width: parent.width * 0.28
            height: parent.height
            horizontalAlignment: Text.AlignRight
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
