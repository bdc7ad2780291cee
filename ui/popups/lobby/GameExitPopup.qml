import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.LeaveTitle)
    panelWidth: 620
    panelHeight: _lines.height + 84

    Column {
        id: _lines

        width: parent.width
        spacing: 12

        Label {
            width: parent.width
            height: 48
            text: Texts.ex(TextId.RestForToday)
            style: Theme.paperName
            size: 24
            centered: true
        }
        Label {
            width: parent.width
            height: 36
            text: Texts.ex(TextId.RewardsKeepGathering)
            style: Theme.paperBody
            verticalAlignment: Text.AlignTop
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            TextButton {
                id: cancelButton

                width: 220
                height: 60
                face: Theme.jadeFace
                text: Texts.ex(TextId.KeepPlaying)
            }
            TextButton {
                id: okButton

                width: 220
                height: 60
                icon: "Icon_Exit"
                text: Texts.ex(TextId.ExitQuit)
            }
        }
        Rule {
            width: parent.width
        }
        Label {
            id: cafeText

            width: parent.width
            text: Texts.ex(TextId.FindNews)
            style: Theme.paperCaption
            size: 16
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            TextButton {
                id: cafeButton

                width: 220
                face: Theme.darkFace
                icon: "Icon_Community"
                text: Texts.ex(TextId.ExitCommunity)
            }
            TextButton {
                id: reviewButton

                face: Theme.darkFace
                text: Texts.ex(TextId.WriteReview)
            }
            TextButton {
                id: moreGamesButton

                width: 220
                face: Theme.darkFace
                icon: "Icon_All"
            }
        }
    }
}
