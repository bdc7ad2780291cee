import QtQuick
import Varnok

// What every raid boss pays, for a clear and for a loss.
Dialog {
    title: Texts.ex(TextId.RaidRewardListTitle)
    panelWidth: 760
    panelHeight: 600

    ScrollList {
        id: rewardList
        anchors.fill: parent
        padding: 4
        spacing: 6
    }
}
