import QtQuick
import Varnok

Card {
    width: 812
    height: 108
    dimmed: completeRoot.visible || lockRoot.visible
    selected: rewardReceiveButton.visible

    Item {
        x: 14
        y: 8
        width: 92
        height: 92

        Picture {
            id: rewardBgImage
            anchors.fill: parent
            sprite: "Item_Slot_None"
        }
        Icon {
            id: rewardMainImage
            anchors.centerIn: parent
            size: 56
        }
    }
    // The kind of stage that the mission sends the player to.
    Icon {
        id: missionImage
        x: 120
        y: 22
        size: 64
    }
    Row {
        x: 200
        y: 72
        spacing: 6

        Icon {
            sprite: "Icon_Gift"
            size: 26
        }
        Label {
            id: rewardNameText
            width: 380
            height: 26
            style: Theme.paperCaption
        }
    }
    Label {
        id: missionTitleText
        x: 200
        y: 8
        width: 400
        height: 34
        style: Theme.paperName
        size: 20
    }
    Label {
        id: missionDescText
        x: 200
        y: 42
        width: 400
        height: 30
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    Column {
        x: 616
        y: 4
        width: 180
        spacing: 0

        TextButton {
            id: directMoveContentsButton
            width: 180
            height: 48
            face: Theme.darkFace
            text: Texts.ex(TextId.MissionGoTo)
        }
        TextButton {
            id: rewardReceiveButton
            width: 180
            height: 48
            face: Theme.jadeFace
            text: Texts.ex(TextId.MissionClaim)
        }
    }
    IconLabel {
        id: completeRoot
        x: 636
        y: 38
        maxWidth: 170
        icon: "Icon_Check"
        style: Theme.paperBody
        text: Texts.ex(TextId.MissionClaimed)
    }
    IconLabel {
        id: lockRoot
        x: 636
        y: 38
        maxWidth: 170
        icon: "Icon_Lock"
        style: Theme.paperBody
        color: Theme.textSecondary
        text: Texts.ex(TextId.MissionLocked)
    }
}
