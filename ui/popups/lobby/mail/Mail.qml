import QtQuick
import Varnok

Card {
    width: 812
    height: 96

    Slot {
        x: 14
        y: 9
        size: 76

        Icon {
            id: mailRewardImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            size: 48
        }
        Label {
            id: mailRewardValueText
            x: 4
            y: 50
            width: 68
            height: 22
            centered: true
            style: Theme.outlined
        }
        Item {
            id: itemRoot
            anchors.fill: parent

            Picture {
                id: itemGradeImage
                anchors.fill: parent
            }
            Icon {
                id: itemImage
                anchors.centerIn: parent
                size: 60
            }
            MingradeStarView {
                id: mingradeStarView
                anchors.horizontalCenter: parent.horizontalCenter
                y: 58
                size: 14
            }
        }
    }
    Label {
        id: mailExplainText
        x: 108
        y: 12
        width: 490
        height: 40
        style: Theme.paperName
        size: 20
    }
    IconLabel {
        id: mailPossibleReceiveTimeText
        x: 108
        y: 56
        maxWidth: 400
        icon: "Icon_Hourglass"
        iconSize: 24
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    TextButton {
        id: receiveButton
        x: 616
        y: 16
        width: 180
        height: 62
        face: Theme.jadeFace
        text: Texts.ex(TextId.MailClaim)
    }
}
