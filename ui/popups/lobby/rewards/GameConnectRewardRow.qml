import QtQuick
import Varnok

Card {
    width: 700
    height: 112

    IconLabel {
        id: thresholdText
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        maxWidth: 220
        icon: "Icon_Clock"
        iconSize: 32
        style: Theme.paperName
        size: 22
    }
    Row {
        x: 300
        y: 8
        spacing: 24

        GameConnectRewardInfo {
            id: freeInfo
        }
        GameConnectRewardInfo {
            id: adsInfo
        }
        GameConnectRewardInfo {
            id: purchaseInfo
        }
    }
}
