import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.OfflineReward)
    panelWidth: 680
    panelHeight: 490
    closable: false
    dark: true

    Label {
        width: parent.width
        height: 32
        centered: true
        size: 19
        text: Texts.ex(TextId.OfflineNote)
    }
    IconLabel {
        id: offlineTimeText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 42
        icon: "Icon_Hourglass"
        iconSize: 44
        style: Theme.banner
        size: 34
    }
    Inset {
        y: 110
        width: parent.width
        height: 190

        Row {
            id: rewardRoot
            anchors.centerIn: parent
            spacing: 20
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 20

        TextButton {
            id: directGainButton
            width: 250
            height: Theme.tallButtonHeight
            face: Theme.jadeFace
            text: Texts.ex(TextId.ClaimOffline)
        }
        TextButton {
            id: rewardGainButton
            width: 250
            height: Theme.tallButtonHeight
            icon: "Icon_Gift"
            text: Texts.ex(TextId.ClaimDouble)
        }
    }
}
