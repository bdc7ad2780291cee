import QtQuick
import Varnok

// The milestone of a main type's epic draws, and its box once it is full.
Item {
    width: 1224
    height: 120

    Inset {
        anchors.fill: parent
    }
    Picture {
        id: boxImage

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        fillMode: Picture.Fit
    }
    Label {
        id: rewardText

        x: 128
        y: 14
        width: 760
        height: 30
        style: Theme.name
    }
    Label {
        x: 128
        y: 46
        width: 760
        height: 24
        style: Theme.caption
        text: Texts.ex(TextId.MilestoneHint)
    }
    ProgressBar {
        id: progressBar

        x: 128
        y: 78
        width: 760
        height: 26
        sprite: "Kit/BarGold"

        Label {
            id: progressText

            anchors.centerIn: parent
            width: 200
            centered: true
            style: Theme.outlinedCaption
        }
    }
    TextButton {
        id: completeButton

        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 64
        face: Theme.redFace
        text: Texts.ex(TextId.MilestoneClaim)
        lit: completeRoot.visible

        Badge {
            id: completeRoot

            visible: false
        }
    }
}
