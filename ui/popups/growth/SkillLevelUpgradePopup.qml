import QtQuick
import Varnok

SkillUpgradeDialog {
    id: _popup

    title: Texts.ex(TextId.InSeclusion)
    panelHeight: 420

    Inset {
        y: _popup.bodyTop
        width: parent.width
        height: 112
        paper: true

        Label {
            x: 20
            y: 14
            width: 240
            height: 48
            style: Theme.paperBody
            color: Theme.textSecondary
            text: Texts.ex(TextId.TimeLeft)
        }
        IconLabel {
            id: upgradeTimeText

            x: parent.width - 216
            y: 14
            icon: "Icon_Hourglass"
            iconSize: 44
            style: Theme.paperBody
            size: 32
            text: "00:00:00"
        }
        ProgressBar {
            id: upgradeBar

            x: 20
            y: 74
            width: parent.width - 2 * x
            fill: 1
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 20

        PriceButton {
            id: videoButton

            width: 250
            height: 84
            face: Theme.blueFace
            text: Texts.ex(TextId.WatchVideo)
            coin: "Icon_Video"

            FaceButton {
                id: rewardAdsRemainTimeRoot

                visible: false
                width: videoButton.width
                height: videoButton.height
                interactable: false

                IconLabel {
                    id: rewardAdsRemainTimeText

                    anchors.centerIn: parent
                    icon: "Icon_Video"
                    iconSize: 36
                    size: 22
                }
            }
        }
        PriceButton {
            id: gemButton

            width: 250
            height: 84
            text: Texts.ex(TextId.FinishNow)
            coin: "Gem"
            price: "0"
        }
    }
}
