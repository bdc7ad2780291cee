import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.RankingsTitle)
    panelWidth: 900
    panelHeight: 640

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tab {
            id: rankCategory0
            width: 190
            text: Texts.ex(TextId.RankTabRaid)
        }
        Tab {
            id: rankCategory1
            width: 190
            text: Texts.ex(TextId.RankTabBattleScore)
        }
        Tab {
            id: rankCategory2
            width: 190
            text: Texts.ex(TextId.RankTabRift)
        }
        Tab {
            id: rankCategory3
            width: 190
            text: Texts.ex(TextId.RankTabRiftHard)
        }
    }
    RankBoard {
        id: rankBoard
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        height: parent.height - y
    }
}
