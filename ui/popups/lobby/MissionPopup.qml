import QtQuick
import Varnok

Dialog {
    title: Texts.ex(1840)
    panelWidth: 900
    panelHeight: 640

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tab {
            id: dailyTab
            width: 220
            text: Texts.ex(1845)

            Badge {
                id: dailyUpdateState
            }
        }
        Tab {
            id: weeklyTab
            width: 220
            text: Texts.ex(1846)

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
