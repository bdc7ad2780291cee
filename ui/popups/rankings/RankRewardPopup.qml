import QtQuick
import Varnok

// A board's standings and the rewards of its places, on two tabs. The raid tab places it.
Item {
    width: 860
    height: 600

    Label {
        id: _title
        x: 4
        height: 40
        style: Theme.heading
        text: Texts.ex(TextId.RaidRankingTitle)
    }
    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        Tab {
            id: rankRewardCategory0
            width: 180
            text: Texts.ex(TextId.RaidRankTabList)
        }
        Tab {
            id: rankRewardCategory1
            width: 180
            text: Texts.ex(TextId.RaidRankTabRewards)
        }
    }
    RankBoard {
        id: rankBoard
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        height: parent.height - y
        captionStyle: Theme.caption
    }
    Paper {
        id: rankRewardPopupRoot
        y: 58
        width: parent.width
        height: parent.height - y
        visible: false

        ScrollList {
            id: rankRewardList
            x: 6
            y: 6
            width: parent.width - 12
            height: parent.height - y - 144
            padding: 4
            spacing: 4
        }
        Label {
            x: 20
            y: parent.height - 134
            width: parent.width - 40
            height: 22
            style: Theme.paperCaption
            text: Texts.ex(TextId.RaidRewardsNote)
        }
        Label {
            x: 20
            y: parent.height - 108
            height: 22
            style: Theme.paperCaption
            text: Texts.ex(TextId.RaidEveryoneReward)
        }
        RankRewardView {
            id: allRewardView
            x: 20
            y: parent.height - height - 8
            visible: false
        }
    }
}
