import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.TitlesTitle)
    panelWidth: 1000
    panelHeight: 620

    Inset {
        x: 0
        y: 0
        width: 460
        height: parent.height
        paper: true

        ScrollList {
            id: varnokTitleRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
    Item {
        x: 480
        width: parent.width - 480
        height: parent.height

        Picture {
            id: selectedTitleImage

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 300
            height: 70
            fillMode: Picture.Fit
        }
        Label {
            x: 0
            y: 110
            width: parent.width
            height: 28
            style: Theme.paperName
            text: Texts.ex(TextId.TitleCondition)
        }
        Label {
            id: gainExplainText

            x: 0
            y: 142
            width: parent.width
            height: 90
            wrap: true
            style: Theme.paperBody
        }
        Label {
            x: 0
            y: 250
            width: parent.width
            height: 28
            style: Theme.paperName
            text: Texts.ex(TextId.TitleBonus)
        }
        Label {
            id: passiveText

            x: 0
            y: 282
            width: parent.width
            height: 30
            style: Theme.paperBody
        }
        TextButton {
            id: equipButton

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            face: Theme.jadeFace
            text: Texts.ex(TextId.TitleWear)
        }
    }
}
