import QtQuick
import Varnok

// What a range of places wins.
Card {
    width: 800
    height: 76

    Icon {
        id: rankBgImage
        x: 12
        y: 10
        size: 56
    }
    Label {
        id: rankNumberText
        x: 74
        width: 190
        height: parent.height
        centered: true
        style: Theme.paperName
        size: 19
    }
    Row {
        x: 280
        y: 8
        spacing: 8

        Inset {
            id: rewardRoot0
            width: 60
            height: 60

            Icon {
                id: rewardType0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                size: 36
            }
            Label {
                id: rewardValue0
                x: 2
                y: 40
                width: 56
                height: 18
                centered: true
                style: Theme.outlinedCaption
            }
        }
        Inset {
            id: rewardRoot1
            width: 60
            height: 60

            Icon {
                id: rewardType1
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                size: 36
            }
            Label {
                id: rewardValue1
                x: 2
                y: 40
                width: 56
                height: 18
                centered: true
                style: Theme.outlinedCaption
            }
        }
        Inset {
            id: rewardRoot2
            width: 60
            height: 60

            Icon {
                id: rewardType2
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                size: 36
            }
            Label {
                id: rewardValue2
                x: 2
                y: 40
                width: 56
                height: 18
                centered: true
                style: Theme.outlinedCaption
            }
        }
    }
    Item {
        id: varnokTitleRoot
        x: parent.width - 220
        y: 12
        width: 200
        height: 52

        Picture {
            id: varnokTitleImage
            anchors.fill: parent
        }
    }
}
