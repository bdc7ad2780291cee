import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.MissionsTitle)
    panelWidth: 900
    panelHeight: 640

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tab {
            id: dailyTab
            width: 220
            text: Texts.ex(TextId.DailyMissions)

            Badge {
                id: dailyUpdateState
            }
        }
        Tab {
            id: weeklyTab
            width: 220
            text: Texts.ex(TextId.WeeklyMissions)

            Badge {
                id: weeklyUpdateState
            }
        }
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 58

        ScrollList {
            id: missionRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
