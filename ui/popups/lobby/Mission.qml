import QtQuick
import Varnok

Card {
    width: 812
    height: 96
    dimmed: completeObj.visible
    selected: receiveButton.visible

    Slot {
        x: 14
        y: 9
        size: 76

        Icon {
            id: rewardTypeImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            size: 48
        }
        Label {
            id: rewardValueText
            x: 4
            y: 50
            width: 68
            height: 22
            centered: true
            style: Theme.outlined
        }
    }
    Label {
        id: missionTitleText
        x: 108
        y: 14
        width: 490
        height: 34
        style: Theme.paperName
        size: 20
        rich: true
    }
    ProgressBar {
        id: missionProgressImage
        x: 108
        y: 54
        width: 470
        height: 24
        sprite: receiveButton.visible ? "Kit/BarGold" : "Kit/BarProgress"
    }
    Item {
        x: 616
        y: 16
        width: 180
        height: 62

        Label {
            id: continueObj
            anchors.fill: parent
            centered: true
            style: Theme.paperBody
            color: Theme.textSecondary
            text: Texts.ex(TextId.MissionInProgress)
        }
        TextButton {
            id: receiveButton
            anchors.fill: parent
            face: Theme.jadeFace
            text: Texts.ex(TextId.MissionClaim)
        }
        IconLabel {
            id: completeObj
            anchors.centerIn: parent
            maxWidth: 170
            icon: "Icon_Check"
            style: Theme.paperBody
            text: Texts.ex(TextId.MissionClaimed)
        }
    }
}
