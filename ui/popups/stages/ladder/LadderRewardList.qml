import QtQuick
import Varnok

// Every prize of a ladder, the ones won this week ticked.
Dialog {
    panelWidth: 700
    panelHeight: 600

    ScrollList {
        id: rewardList
        anchors.fill: parent
        padding: 4
        spacing: 6
    }
}
