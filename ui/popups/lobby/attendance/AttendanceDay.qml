import QtQuick
import Varnok

Card {
    width: 108
    height: 136
    selected: currentAttendanceEffect.visible
    dimmed: blockPanelRoot.visible

    Item {
        id: currentAttendanceEffect
        anchors.fill: parent
    }
    Label {
        id: dayText
        x: 8
        y: 4
        width: 40
        height: 24
        style: Theme.paperName
        size: 18
    }
    Icon {
        id: rewardTypeImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        size: 56
    }
    Item {
        id: itemRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 64
        height: 64

        Picture {
            id: itemGradeImage
            anchors.fill: parent
        }
        Icon {
            id: itemImage
            anchors.centerIn: parent
            size: 50
        }
        MingradeStarView {
            id: mingradeStarView
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            size: 14
        }
    }
    Label {
        id: rewardValueText
        x: 4
        y: 80
        width: parent.width - 8
        height: 36
        centered: true
        wrap: true
        style: Theme.paperBody
        size: 14
    }
    Label {
        id: currentAdsCountText
        x: 4
        y: 114
        width: parent.width - 8
        height: 20
        centered: true
        style: Theme.paperBody
        color: Theme.textSecondary
        size: 14
    }
    Icon {
        id: blockPanelRoot
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        size: 34
        sprite: "Icon_Check"
    }
    Tappable {
        id: button
        anchors.fill: parent
    }
}
