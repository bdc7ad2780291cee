import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.TimeRewardTitle)
    panelWidth: 840
    panelHeight: 650

    IconButton {
        id: leftButton
        x: 0
        y: 60
        icon: "Icon_ArrowLeft"
    }
    IconButton {
        id: rightButton
        anchors.right: parent.right
        y: 60
        icon: "Icon_ArrowRight"
    }
    Label {
        id: timeRewardNameText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 500
        height: 40
        centered: true
        style: Theme.paperName
        size: 24
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: 500
        height: 26
        centered: true
        style: Theme.paperBody
        color: Theme.textSecondary
        text: Texts.ex(TextId.TimeRewardNote)
    }
    Slot {
        x: 110
        y: 80
        size: 96

        Icon {
            id: rewardTypeImage
            anchors.centerIn: parent
            size: 70
        }
    }
    Label {
        x: 230
        y: 80
        width: 200
        height: 30
        style: Theme.paperBody
        text: Texts.ex(TextId.TimeRewardStored)
    }
    Label {
        id: rewardValueText
        x: 230
        y: 110
        width: 260
        height: 40
        style: Theme.paperName
        size: 28
    }
    IconLabel {
        id: timeRewardTimeText
        x: 500
        y: 84
        maxWidth: 200
        icon: "Icon_Hourglass"
        iconSize: 30
        style: Theme.paperName
        size: 22
    }
    ProgressBar {
        id: timeRewardTimeFillAmount
        x: 230
        y: 158
        width: 480
        height: 22
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        spacing: 8

        TimeRewardUpgradeInfo {
            id: amountUpgrade
        }
        TimeRewardUpgradeInfo {
            id: intervalUpgrade
        }
        TimeRewardUpgradeInfo {
            id: limitUpgrade
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 20

        TextButton {
            id: getRewardButton
            width: 240
            height: Theme.buttonHeight
            face: Theme.jadeFace
            text: Texts.ex(TextId.TimeRewardClaim)
        }
        TextButton {
            id: allGetRewardButton
            width: 240
            height: Theme.buttonHeight
            text: Texts.ex(TextId.TimeRewardClaimAll)
        }
    }
}
